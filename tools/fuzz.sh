#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs each (the save text reader, the
# tilemap CSV reader, the Ogg decoding, the text layout, the texture atlas and
# bitmap font readers) for a bounded time. New inputs go to build/fuzz/corpus;
# the checked-in seeds stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
SAN="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTRANE_TESTS=OFF -DKESTRANE_FUZZ=ON \
  -DCMAKE_C_FLAGS="$SAN" -DCMAKE_CXX_FLAGS="$SAN" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
# name, corpus folder, extra libFuzzer options
run() {
  local target=$1 corpus=$2
  shift 2
  cmake --build build/fuzz --target "$target"
  mkdir -p "build/fuzz/corpus/$corpus"
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build/fuzz/fuzz/$target" "build/fuzz/corpus/$corpus" "fuzz/corpus/$corpus" "$@" \
    -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
}
run save_text_fuzz save -dict=fuzz/save.dict -max_len=4096
# Level tile layers: the first byte picks the auto-tiling mode, the rest is CSV.
run tilemap_csv_fuzz tilemap -max_len=4096
run ogg_fuzz ogg -max_len=16384
run text_layout_fuzz text -max_len=2048
run atlas_description_fuzz atlas -max_len=8192
run bitmap_font_fuzz font -max_len=4096
