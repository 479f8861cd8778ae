#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: in a window when there is a display,
# otherwise a headless run in which the bot plays the first levels and prints each outcome.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target rotorfall -j "$(nproc)"
exe="$root/build/release/app/rotorfall"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "$#" -eq 0 ]; then
  exec "$exe" --windowed 1280x720
elif [ "$#" -gt 0 ]; then
  exec "$exe" "$@"
else
  exec "$exe" --headless --autoplay --levels 2 --seconds 900
fi
