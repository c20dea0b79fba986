#!/usr/bin/env bash
# Installs the build into a scratch prefix and links a C program against it
# with nothing but what pkg-config reports, as a compiler's output would: the
# short line, with the toolkits as the shared libraries they are.
set -euo pipefail
build_dir=$1
compiler=$2
extra_flags=${3:-}  # a sanitized build's -fsanitize= flag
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
line=$(pkg-config --cflags --libs halvex)
static_line=$(pkg-config --static --cflags --libs halvex)

# No flag twice, and a line a person can read (GTK, X11 and GL with their
# direct libraries come to a few dozen flags).
repeated=$(tr ' ' '\n' <<<"$line" | grep -v '^$' | sort | uniq -d)
if [ -n "$repeated" ]; then
  echo "repeated flags in '$line':" $repeated >&2
  exit 1
fi
flags=$(wc -w <<<"$line")
if [ "$flags" -gt 60 ]; then
  echo "$flags flags in '$line'" >&2
  exit 1
fi
# The static line names everything the short one does.
for flag in $line; do
  grep -qF -- " $flag " <<<" $static_line " || { echo "--static lacks $flag" >&2; exit 1; }
done

"$compiler" "$prefix/program.c" -o "$prefix/program" $extra_flags $line
"$prefix/program"
echo "linked and ran with: $line"
