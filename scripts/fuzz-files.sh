#!/usr/bin/env bash
# Builds the file readers' fuzz target with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs it for a while (default 60 s):
#   scripts/fuzz-files.sh [seconds]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cd "$HALVEX_ROOT"

out=build/fuzz
mkdir -p "$out/corpus"
core=runtime/core
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Iinclude -Iruntime tests/fuzz/file_readers_fuzz.cpp \
  "$core"/file_*.cpp "$core"/posix/file_seek.cpp "$core"/posix/stream_scan.cpp "$core"/trace.cpp "$core"/environment.cpp \
  "$core"/string_pools.cpp "$core"/string_memory.cpp -o "$out/file_readers_fuzz"
printf '\x00a\r\nb\rc\n' >"$out/corpus/lines"
printf '\x01 12\r\n-34\n\r' >"$out/corpus/numbers"
"$out/file_readers_fuzz" -max_total_time="${1:-60}" -max_len=140000 -artifact_prefix="$out/" "$out/corpus" 2>&1 | tail -5
