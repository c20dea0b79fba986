# Shared by the project's scripts: package installation and the virtual display.

HALVEX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the Debian packages that are missing, as root or through sudo;
# where neither is possible, prints the exact apt-get line and stops.
halvex_install_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local line="apt-get install -y --no-install-recommends ${missing[*]}"
  local run=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
      run=(sudo)
    else
      echo "Missing packages. Please run as root:" >&2
      echo "  apt-get update && $line" >&2
      exit 1
    fi
  fi
  echo "Installing: ${missing[*]}"
  "${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${run[@]}" env DEBIAN_FRONTEND=noninteractive $line -qq
}

HALVEX_LINUX_PACKAGES=(cmake ninja-build g++ pkg-config libgtk-3-dev libx11-dev libxtst-dev
  libgl-dev libsystemd-dev libgtest-dev libbenchmark-dev xvfb xauth x11-utils imagemagick
  libassimp-dev libsquish-dev libstb-dev clang libclang-rt-dev)
HALVEX_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64)

# Starts Xvfb on the first free display number from 90 and exports DISPLAY.
halvex_start_xvfb() {
  local n=90
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  HALVEX_XVFB_PID=$!
  export DISPLAY=":$n"
  unset WAYLAND_DISPLAY
  local tries=0
  until xdpyinfo >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$HALVEX_XVFB_PID" 2>/dev/null; then
      echo "Xvfb did not start on $DISPLAY" >&2
      exit 1
    fi
    sleep 0.1
  done
}

halvex_stop_xvfb() {
  [ -n "${HALVEX_XVFB_PID:-}" ] && kill "$HALVEX_XVFB_PID" 2>/dev/null && wait "$HALVEX_XVFB_PID" 2>/dev/null
  HALVEX_XVFB_PID=
}

# One Wine server for the whole run, with a prefix kept between runs.
halvex_start_wine() {
  export WINEPREFIX="$HALVEX_ROOT/build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$WINEPREFIX"
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  wineserver -p
  [ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
}

halvex_jobs() { nproc 2>/dev/null || echo 2; }
