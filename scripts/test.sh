#!/usr/bin/env bash
# Installs what is missing, checks that no #include points up a layer, builds everything (warnings as
# errors), runs the whole test suite and the naming check (clang-tidy), then the fuzz targets for a
# short bounded time when clang is present.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash scripts/deps.sh
bash scripts/check-layers.sh
jobs="$(nproc)"
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs" --timeout 600
bash scripts/tidy.sh build/ci "$jobs"

if command -v clang++ >/dev/null 2>&1 && [ -d fuzz ] && ls fuzz/*/CMakeLists.txt >/dev/null 2>&1; then
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DRF_BUILD_FUZZ=ON -DRF_BUILD_TESTS=OFF -DRF_BUILD_BENCH=OFF >/dev/null
  mapfile -t targets < <(sed -n 's/^ *add_executable(\(fuzz_[a-z_0-9]*\).*/\1/p' fuzz/*/CMakeLists.txt | sort -u)
  cmake --build build/fuzz --target "${targets[@]}" -j "$jobs"
  # One target's 30 s run: its corpus and dictionary (named after the target without the prefix:
  # fuzz_level_file uses level_file.dict), its log under build/fuzz. The targets run side by side.
  fuzz_one() {
    local t="$1" bin folder corpus dict work
    bin="$(find build/fuzz -type f -name "$t" -perm -u+x | head -n 1)"
    folder="$(dirname "$(grep -l "$t" fuzz/*/CMakeLists.txt | head -n 1)")"
    corpus="$folder/corpus"
    dict="$folder/${t#fuzz_}.dict"
    work="build/fuzz/corpus-$t"
    mkdir -p "$work"
    echo "fuzz: $t for 30 s (log: build/fuzz/$t.log)"
    "$bin" -max_total_time=30 -timeout=5 -rss_limit_mb=2048 $( [ -f "$dict" ] && echo "-dict=$dict" ) \
      "$work" $( [ -d "$corpus" ] && echo "$corpus" ) 2> "build/fuzz/$t.log" \
      || { echo "fuzz: $t failed"; tail -n 40 "build/fuzz/$t.log"; return 1; }
  }
  export -f fuzz_one
  printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'fuzz_one "$1"' _ {}
fi
echo "all tests passed"
