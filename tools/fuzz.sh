#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs each for a bounded time (FUZZ_SECONDS,
# 60 by default; FUZZ_RUNS instead bounds the executions):
#   save_text_fuzz    the save text reader and writer;
#   save_slot_fuzz    a save slot bound, written, read and erased over a fuzzed
#                     file in a temporary folder;
#   ogg_fuzz          the Ogg decoding;
#   text_layout_fuzz  the text layout.
# Save inputs go up to 64 KB, enough to reach the nesting and memory limits.
# New inputs go to build/fuzz/corpus; the checked-in seeds stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
SAN="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTRANE_TESTS=OFF -DKESTRANE_FUZZ=ON \
  -DCMAKE_C_FLAGS="$SAN" -DCMAKE_CXX_FLAGS="$SAN" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build/fuzz --target save_text_fuzz save_slot_fuzz ogg_fuzz text_layout_fuzz

if [ -n "${FUZZ_RUNS:-}" ]; then
  BOUND=(-runs="$FUZZ_RUNS")
else
  BOUND=(-max_total_time="${FUZZ_SECONDS:-60}")
fi
# Slot files are written with fsync; a memory-backed folder keeps that cheap.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# run TARGET SEEDS MAX_LEN [libFuzzer options...]
run() {
  local target=$1 seeds=$2 maxlen=$3
  shift 3
  mkdir -p "build/fuzz/corpus/$target"
  "build/fuzz/fuzz/$target" "build/fuzz/corpus/$target" "$seeds" \
    "${BOUND[@]}" -max_len="$maxlen" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$@"
}
run save_text_fuzz fuzz/corpus/save 65536 -dict=fuzz/save.dict
# The slot prints a trace line for every unreadable file: standard output is
# closed.
run save_slot_fuzz fuzz/corpus/save 65536 -dict=fuzz/save.dict -close_fd_mask=1
run ogg_fuzz fuzz/corpus/ogg 16384
run text_layout_fuzz fuzz/corpus/text 2048
