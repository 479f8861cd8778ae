#!/usr/bin/env bash
# Checks the identifier names of game/, sdk/ and app/ (and the engine headers they include) with
# clang-tidy and the project's .clang-tidy, over the compile commands of a configured build folder
# (default build/ci). Fails on the first file with a naming fault; compiler warnings are not its
# business (the build has them as errors already).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
build="${1:-build/ci}"
jobs="${2:-$(nproc)}"
if ! command -v clang-tidy >/dev/null 2>&1; then
  echo "tidy: clang-tidy is not installed (scripts/deps.sh installs it)" >&2
  exit 1
fi
# The build force-includes gcc's precompiled headers, which clang cannot read: clang-tidy gets a copy of
# the compile commands without them and parses the standard headers itself.
commands="$build/tidy"
mkdir -p "$commands"
sed -E 's| -Winvalid-pch||g; s| -include [^ ]*/cmake_pch\.hxx||g' "$build/compile_commands.json" \
  >"$commands/compile_commands.json"
find game sdk app -name '*.cpp' -print0 |
  xargs -0 -P "$jobs" -n 8 clang-tidy -p "$commands" --quiet --extra-arg=-w 2>/dev/null
echo "tidy: names follow the conventions"
