#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs each (the save text reader, the
# tilemap CSV reader, the Ogg decoding, the text layout) for a bounded time.
# New inputs go to build/fuzz/corpus; the checked-in seeds stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
SAN="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTRANE_TESTS=OFF -DKESTRANE_FUZZ=ON \
  -DCMAKE_C_FLAGS="$SAN" -DCMAKE_CXX_FLAGS="$SAN" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build/fuzz --target save_text_fuzz tilemap_csv_fuzz ogg_fuzz text_layout_fuzz
mkdir -p build/fuzz/corpus/save build/fuzz/corpus/tilemap build/fuzz/corpus/ogg \
  build/fuzz/corpus/text
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build/fuzz/fuzz/save_text_fuzz build/fuzz/corpus/save fuzz/corpus/save \
  -dict=fuzz/save.dict -max_total_time="${FUZZ_SECONDS:-60}" -max_len=4096 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1
# Level tile layers: the first byte picks the auto-tiling mode, the rest is CSV.
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build/fuzz/fuzz/tilemap_csv_fuzz build/fuzz/corpus/tilemap fuzz/corpus/tilemap \
  -max_total_time="${FUZZ_SECONDS:-60}" -max_len=4096 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build/fuzz/fuzz/ogg_fuzz build/fuzz/corpus/ogg fuzz/corpus/ogg \
  -max_total_time="${FUZZ_SECONDS:-60}" -max_len=16384 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build/fuzz/fuzz/text_layout_fuzz build/fuzz/corpus/text fuzz/corpus/text \
  -max_total_time="${FUZZ_SECONDS:-60}" -max_len=2048 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1
