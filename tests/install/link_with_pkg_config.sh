#!/usr/bin/env bash
# Installs the build into a scratch prefix and links a C program against it
# with nothing but what pkg-config reports, as a compiler's output would.
set -euo pipefail
build_dir=$1
compiler=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
test -f "$prefix/lib/libhalvex.a"
test -f "$prefix/include/halvex.h"

cat >"$prefix/program.c" <<'PROGRAM'
#include <halvex.h>
int __halvex_main_handler(void) { return hvx_get_message(); }
int main(int argc, char** argv) {
  hvx_init(argc, argv);
  return hvx_window_closed(0) == 1 ? 0 : 1;
}
PROGRAM
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
"$compiler" "$prefix/program.c" -o "$prefix/program" $(pkg-config --static --cflags --libs halvex)
echo "linked: $prefix/program"
