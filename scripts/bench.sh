#!/usr/bin/env bash
# Runs every benchmark of a preset (linux or windows) on a private virtual
# display. Each benchmark reports the library against its baseline.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cd "$HALVEX_ROOT"

preset=${1:-linux}
[ "$preset" = windows ] && scripts/build-benchmark-mingw.sh
cmake --preset "$preset" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build --preset "$preset" -j "$(halvex_jobs)"

cleanup() {
  halvex_stop_wine
  halvex_stop_xvfb
}
trap cleanup EXIT
halvex_start_xvfb
run=()
if [ "$preset" = windows ]; then
  halvex_start_wine
  run=(wine)
fi
for bench in $(find "build/$preset/benchmarks" -maxdepth 2 -type f \( -name '*_bench' -o -name '*_bench.exe' \) | sort); do
  echo "== $bench"
  # Medians (with mean and spread) of five repetitions, not single runs.
  "${run[@]}" "$bench" --benchmark_counters_tabular=true --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true
done
