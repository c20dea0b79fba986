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
  libgl-dev libsystemd-dev libgtest-dev libbenchmark-dev xvfb xauth x11-utils imagemagick poppler-utils
  libassimp-dev libsquish-dev libstb-dev clang libclang-rt-dev python3 dpkg-dev file)
HALVEX_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64)

# Starts Xvfb on a display number the server itself finds free (so that
# runs at the same time never share one) and exports DISPLAY once it accepts
# connections.
halvex_start_xvfb() {
  local number_file number=
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  HALVEX_XVFB_PID=$!
  local tries=0
  until number=$(cat "$number_file") && [ -n "$number" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 200 ] || ! kill -0 "$HALVEX_XVFB_PID" 2>/dev/null; then
      rm -f "$number_file"
      echo "Xvfb did not start" >&2
      exit 1
    fi
    sleep 0.05
  done
  rm -f "$number_file"
  export DISPLAY=":$number"
  unset WAYLAND_DISPLAY
}

halvex_stop_xvfb() {
  if [ -n "${HALVEX_XVFB_PID:-}" ]; then
    kill "$HALVEX_XVFB_PID" 2>/dev/null || true
    wait "$HALVEX_XVFB_PID" 2>/dev/null || true
  fi
  HALVEX_XVFB_PID=
}

# One Wine server for the whole run, with a prefix kept between runs.
halvex_start_wine() {
  export WINEPREFIX="$HALVEX_ROOT/build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$WINEPREFIX"
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  wineserver -p
  HALVEX_WINE_STARTED=1
  [ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
}

# Ends the Wine server halvex_start_wine started, if it did.
halvex_stop_wine() {
  if [ -n "${HALVEX_WINE_STARTED:-}" ]; then wineserver -k 2>/dev/null || true; fi
  HALVEX_WINE_STARTED=
}

halvex_jobs() { nproc 2>/dev/null || echo 2; }
