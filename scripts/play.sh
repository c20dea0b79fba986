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
# The screenshot is taken once the game's window is on screen and drawn in.
title="KORVALIX - written by the generator using hvxc"
shot="$HALVEX_ROOT/build/arcade-screenshot.png"
drawn() {
  xwininfo -name "$title" 2>/dev/null | grep -q "Map State: IsViewable" || return 1
  import -window root "$shot" 2>/dev/null && [ "$(convert "$shot" -format %k info:)" -gt 2 ]
}
tries=0
until drawn; do
  tries=$((tries + 1))
  if [ $tries -gt 200 ] || ! kill -0 "$game" 2>/dev/null; then
    echo "The game's window did not appear" >&2
    exit 1
  fi
  sleep 0.05
done
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
echo "Screenshot: $shot"
