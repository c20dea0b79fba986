#!/usr/bin/env bash
# Builds both back ends and runs every test: the Linux suite on a private
# Xvfb display, the Windows suite under Wine on the same display.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cd "$HALVEX_ROOT"

halvex_install_packages "${HALVEX_LINUX_PACKAGES[@]}" "${HALVEX_WINDOWS_PACKAGES[@]}"
scripts/build-benchmark-mingw.sh

jobs=$(halvex_jobs)
for preset in linux windows; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done

export WINEPREFIX="$HALVEX_ROOT/build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  wineserver -k 2>/dev/null || true
  halvex_stop_xvfb
}
trap cleanup EXIT
halvex_start_xvfb

status=0
ctest --preset linux -j "$jobs" || status=1

# One Wine server for the whole run; the prefix is kept between runs.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
wineserver -p
[ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
# Without a window manager Wine waits two seconds at every window's end for
# one to withdraw it; its windows are left unmanaged instead.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
ctest --preset windows -j "$jobs" || status=1

exit $status
