#!/usr/bin/env bash
# Builds the Linux library and plays KORVALIX. Without a display the game runs
# on a private virtual display and a screenshot of it is taken.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cd "$HALVEX_ROOT"

halvex_install_packages "${HALVEX_LINUX_PACKAGES[@]}"
cmake --preset linux >/dev/null
cmake --build --preset linux --target arcade

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec build/linux/programs/arcade
fi

trap halvex_stop_xvfb EXIT
halvex_start_xvfb
echo "No display: running arcade on the virtual display $DISPLAY"
build/linux/programs/arcade &
game=$!
sleep 4
shot="$HALVEX_ROOT/build/arcade-screenshot.png"
import -window root "$shot"
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
echo "Screenshot: $shot"
