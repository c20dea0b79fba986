#!/usr/bin/env bash
# Google Benchmark for the Windows build: Debian ships it only for the host,
# so its source package is fetched from Debian and built with mingw-w64.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

deps="$HALVEX_ROOT/build/deps"
prefix="$deps/benchmark-mingw"
[ -f "$prefix/lib/cmake/benchmark/benchmarkConfig.cmake" ] && exit 0

# The machine's own archives, read as source archives: its apt lists with
# each binary entry turned into a source entry, one-line and deb822 alike.
apt_dir="$deps/apt"
sources="$apt_dir/sources.list.d"
rm -rf "$sources"
mkdir -p "$sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
eval "$(apt-config shell system_list Dir::Etc::SourceList/f system_parts Dir::Etc::SourceParts/d)"
as_source_list() {
  sed -E -e 's/^([[:space:]]*)deb([[:space:]])/\1deb-src\2/' -e 's/^Types:.*$/Types: deb-src/' "$1"
}
for file in "$system_list" "$system_parts"*.list "$system_parts"*.sources; do
  if [ -f "$file" ]; then as_source_list "$file" >"$sources/$(basename "$file")"; fi
done
apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$sources"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
# apt's download user cannot enter a folder of root's own making.
[ "$(id -u)" -eq 0 ] && apt_options+=(-o APT::Sandbox::User=root)
# An archive without sources (a third-party one) leaves the others usable.
apt-get "${apt_options[@]}" update -qq || echo "Some source archives could not be read." >&2
(cd "$deps" && apt-get "${apt_options[@]}" source --download-only -qq benchmark)

source_dir="$deps/benchmark-src"
rm -rf "$source_dir" && mkdir -p "$source_dir"
tar -xzf "$deps"/benchmark_*.orig.tar.gz -C "$source_dir" --strip-components=1
cmake -S "$source_dir" -B "$deps/benchmark-build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$HALVEX_ROOT/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
  -DBENCHMARK_ENABLE_WERROR=OFF >/dev/null
cmake --build "$deps/benchmark-build" >/dev/null
cmake --install "$deps/benchmark-build" >/dev/null
