#!/usr/bin/env bash
# Fuzzes the file readers: builds the libFuzzer targets with clang under
# the address and undefined-behaviour sanitizers, then runs each for a
# bounded time, seeded with the shared corpus and the findings kept in
# tests/3d/readers/fixtures/fuzz/<target>/. A crash stops the run and leaves its
# input in build/fuzz/findings/<target>/: keep it there once fixed.
#   scripts/fuzz.sh [seconds per target, default 5]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cd "$HALVEX_ROOT"

seconds=${1:-5}
corpus=${HALVEX_CORPUS_DIR:-$HALVEX_ROOT/../shared/corpus}/3d
halvex_install_packages clang libclang-rt-dev
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DHALVEX_BUILD_FUZZERS=ON -DHALVEX_BUILD_TESTS=OFF -DHALVEX_BUILD_BENCHMARKS=OFF >/dev/null
targets=(model_3ds_fuzz model_x_fuzz texture_dds_fuzz texture_tga_fuzz heightmap_bmp_fuzz
  file_readers_fuzz sprite_bmp_header_fuzz landscape_files_fuzz stream_scan_fuzz)
cmake --build build/fuzz -j "$(halvex_jobs)" --target "${targets[@]}"

declare -A seeds=([model_3ds_fuzz]='*.3[dD][sS]' [model_x_fuzz]='*.[xX]'
  [texture_dds_fuzz]='*.dds' [texture_tga_fuzz]='*.tga' [heightmap_bmp_fuzz]='*.bmp'
  [file_readers_fuzz]='*.x' [sprite_bmp_header_fuzz]='*.bmp' [landscape_files_fuzz]='*.bmp'
  [stream_scan_fuzz]='*.x')
for target in "${targets[@]}"; do
  work=build/fuzz/corpus/$target findings=build/fuzz/findings/$target
  kept=tests/3d/readers/fixtures/fuzz/$target
  mkdir -p "$work" "$findings"
  # shellcheck disable=SC2086 # the pattern is meant to expand
  cp -n "$corpus"/${seeds[$target]} "$work"/ 2>/dev/null || true
  [ -d "$kept" ] && cp -n "$kept"/* "$work"/ 2>/dev/null || true
  echo "== $target ($seconds s)"
  log=build/fuzz/$target.log
  if ! "build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=1048576 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="$findings/" "$work" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "finding in $findings (log: $log)" >&2
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log"
done
