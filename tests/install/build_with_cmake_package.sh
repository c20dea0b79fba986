#!/usr/bin/env bash
# Builds the consumer project in consumer/ against the CMake package of an
# installed tree, with the toolchain file the library was built with; a
# native consumer is run as well. Given a build folder, installs it into a
# scratch prefix first. A sanitized build's library needs the sanitizer's
# run time as well, which only the compiler's own flag brings.
#   build_with_cmake_package.sh <build dir | installed prefix> <generator> [<toolchain file> [<-fsanitize= flag>]]
set -euo pipefail
tree=$1
generator=$2
toolchain=${3:-}
sanitizer_flag=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

prefix=$tree
if [ -f "$tree/CMakeCache.txt" ]; then
  prefix="$scratch/prefix"
  cmake --install "$tree" --prefix "$prefix" >/dev/null
fi
for file in halvex-config.cmake halvex-config-version.cmake halvex-targets.cmake; do
  test -f "$prefix/lib/cmake/halvex/$file" || { echo "no lib/cmake/halvex/$file" >&2; exit 1; }
done

# A cross build's search is rooted in the target's sysroot, so the package
# is named by its folder; a native one is found along CMAKE_PREFIX_PATH.
args=(-G "$generator" -S "$here/consumer" -B "$scratch/consumer"
      -DCMAKE_EXE_LINKER_FLAGS="$sanitizer_flag")
if [ -n "$toolchain" ]; then
  args+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -Dhalvex_DIR="$prefix/lib/cmake/halvex")
else
  args+=(-DCMAKE_PREFIX_PATH="$prefix")
fi
cmake "${args[@]}" >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log"; exit 1; }
cmake --build "$scratch/consumer" >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log"; exit 1; }
if [ -z "$toolchain" ]; then
  "$scratch/consumer/consumer"
fi
echo "built the consumer against $prefix/lib/cmake/halvex"
