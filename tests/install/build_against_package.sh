#!/usr/bin/env bash
# Makes the build's package with CPack (DEB: libhalvex-dev and the programs
# apart; ZIP: the whole tree), unpacks it into a scratch root as a user
# would, and builds the consumer project against what it holds: with its
# CMake package, and for the DEB with its relocatable halvex.pc as well.
#   build_against_package.sh <build dir> <DEB|ZIP> <generator> <C compiler>
#                            [<toolchain file> [<-fsanitize= flag>]]
set -euo pipefail
build_dir=$1
package_generator=$2
generator=$3
compiler=$4
toolchain=${5:-}
sanitizer_flag=${6:-}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack -G "$package_generator" --config "$build_dir/CPackConfig.cmake" -B "$scratch/packages" \
  >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; exit 1; }
root="$scratch/root"
mkdir -p "$root"

fail() { echo "$*" >&2; exit 1; }
case $package_generator in
  DEB)
    dev=$(ls "$scratch"/packages/libhalvex-dev_*.deb)
    programs=$(ls "$scratch"/packages/halvex-programs_*.deb)
    depends=$(dpkg-deb -f "$dev" Depends)
    for package in libgtk-3-dev libx11-dev libgl-dev libstdc++-dev; do
      tr ',' '\n' <<<"$depends" | sed 's/^ *//' | grep -qxF "$package" ||
        fail "Depends '$depends' lacks $package"
    done
    dpkg-deb -c "$dev" >"$scratch/dev.txt"
    dpkg-deb -c "$programs" >"$scratch/programs.txt"
    grep -q ' ./usr/bin/' "$scratch/dev.txt" && fail "the development package holds programs"
    grep -q ' ./usr/bin/jotter$' "$scratch/programs.txt" || fail "the programs package lacks jotter"
    dpkg -x "$dev" "$root"
    prefix="$root/usr"
    ;;
  ZIP)
    (cd "$root" && cmake -E tar xf "$(ls "$scratch"/packages/halvex-*.zip)")
    prefix=$(ls -d "$root"/halvex-*)
    test -f "$prefix/lib/libhalvex.a" || fail "the zip lacks lib/libhalvex.a"
    ls "$prefix"/bin/*.exe >/dev/null || fail "the zip lacks the programs"
    ;;
  *) fail "unknown package generator $package_generator" ;;
esac

"$here/build_with_cmake_package.sh" "$prefix" "$generator" "$toolchain" "$sanitizer_flag"

# The pkg-config file finds the tree it was unpacked into by its own place.
if [ "$package_generator" = DEB ]; then
  export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
  line=$(pkg-config --cflags --libs halvex)
  include_dir=$(pkg-config --variable=includedir halvex)
  [ "$(realpath "$include_dir")" = "$(realpath "$prefix/include")" ] ||
    fail "halvex.pc names $include_dir, not the unpacked tree's include/"
  cp "$here/consumer/main.c" "$scratch/program.c"
  "$compiler" "$scratch/program.c" -o "$scratch/program" $sanitizer_flag $line
  "$scratch/program"
  echo "linked and ran with: $line"
fi
