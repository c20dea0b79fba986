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

cleanup() {
  halvex_stop_wine
  halvex_stop_xvfb
}
trap cleanup EXIT
halvex_start_xvfb

status=0
ctest --preset linux -j "$jobs" || status=1
# A short bounded fuzz run of the file readers (longer: scripts/fuzz.sh 600).
scripts/fuzz.sh 2 || status=1

halvex_start_wine
ctest --preset windows -j "$jobs" || status=1

exit $status
