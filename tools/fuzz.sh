#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs each for a bounded time
# (FUZZ_SECONDS a target, 30 by default) or, with FUZZ_RUNS set, for that many
# executions. New inputs go to build/fuzz/corpus; the checked-in seeds stay as
# they are.
set -euo pipefail
cd "$(dirname "$0")/.."
SAN="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTRANE_TESTS=OFF -DKESTRANE_FUZZ=ON \
  -DCMAKE_C_FLAGS="$SAN" -DCMAKE_CXX_FLAGS="$SAN" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build/fuzz --target fuzz_targets

if [ -n "${FUZZ_RUNS:-}" ]; then
  BOUND=(-runs="$FUZZ_RUNS")
else
  BOUND=(-max_total_time="${FUZZ_SECONDS:-30}")
fi
# The slot target writes files; keep them off the disk when memory can hold them.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# fuzz TARGET SEEDS MAX_LEN [libFuzzer options...]: seeds from fuzz/corpus/SEEDS when present.
fuzz() {
  local target=$1 seeds=$2 maxlen=$3
  shift 3
  local dirs=()
  [ -d "fuzz/corpus/$seeds" ] && dirs=("fuzz/corpus/$seeds")
  mkdir -p "build/fuzz/corpus/$target"
  echo "== $target"
  "build/fuzz/fuzz/$target" "build/fuzz/corpus/$target" "${dirs[@]}" \
    "${BOUND[@]}" -max_len="$maxlen" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$@"
}

fuzz save_text_fuzz save 65536 -dict=fuzz/save.dict
fuzz save_slot_fuzz save 65536 -dict=fuzz/save.dict -close_fd_mask=1
# Level tile layers: the first byte picks the auto-tiling mode, the rest is CSV.
fuzz tilemap_csv_fuzz tilemap 4096
fuzz ogg_fuzz ogg 16384
fuzz text_layout_fuzz text 2048
fuzz gamepad_events_fuzz gamepad 4096
fuzz atlas_description_fuzz atlas 8192
fuzz bitmap_font_fuzz font 4096
# The asset registry's manifest; its warnings go to standard output.
fuzz manifest_fuzz manifest 4096 -dict=fuzz/save.dict -close_fd_mask=1
# Level files from outside the executable; the tile sheet is read from assets/.
fuzz level_fuzz level 8192 -dict=fuzz/level.dict
fuzz replay_text_fuzz replay 4096 -dict=fuzz/replay.dict
