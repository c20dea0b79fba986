#!/usr/bin/env bash
# Google Benchmark for the Windows build: Debian ships it only for the host,
# so its source package is fetched from Debian and built with mingw-w64.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

deps="$HALVEX_ROOT/build/deps"
prefix="$deps/benchmark-mingw"
[ -f "$prefix/lib/cmake/benchmark/benchmarkConfig.cmake" ] && exit 0

apt_dir="$deps/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
cat >"$apt_dir/halvex.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/halvex.sources" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
# apt's download user cannot enter a folder of root's own making.
[ "$(id -u)" -eq 0 ] && apt_options+=(-o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" update -qq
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
