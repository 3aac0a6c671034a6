#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs each for a bounded time
# (FUZZ_SECONDS a target, 30 by default). New inputs go to
# build/fuzz/corpus; the checked-in seeds stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
SAN="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTRANE_TESTS=OFF -DKESTRANE_FUZZ=ON \
  -DCMAKE_C_FLAGS="$SAN" -DCMAKE_CXX_FLAGS="$SAN" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build/fuzz --target fuzz_targets

# fuzz TARGET CORPUS MAX_LEN [libFuzzer options...]: seeds from fuzz/corpus/CORPUS when present.
fuzz() {
  local target=$1 corpus=$2 maxlen=$3
  shift 3
  local seeds=()
  [ -d "fuzz/corpus/$corpus" ] && seeds=("fuzz/corpus/$corpus")
  mkdir -p "build/fuzz/corpus/$corpus"
  echo "== $target"
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build/fuzz/fuzz/$target" "build/fuzz/corpus/$corpus" "${seeds[@]}" \
    -max_total_time="${FUZZ_SECONDS:-30}" -max_len="$maxlen" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 "$@"
}

fuzz save_text_fuzz save 4096 -dict=fuzz/save.dict
# Level tile layers: the first byte picks the auto-tiling mode, the rest is CSV.
fuzz tilemap_csv_fuzz tilemap 4096
fuzz ogg_fuzz ogg 16384
fuzz text_layout_fuzz text 2048
fuzz gamepad_events_fuzz gamepad 4096
