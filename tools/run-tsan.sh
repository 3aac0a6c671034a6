#!/usr/bin/env bash
# Builds the asset library's worker tests alone under ThreadSanitizer (the
# platform and runtime below them, nothing of the engine or the game) in
# build/tsan and runs them; any report fails the run. KESTRANE_JOBS limits
# the build's parallel jobs (default: one a core).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTRANE_TESTS=ON -DKESTRANE_TSAN=ON \
  -DKESTRANE_CONTENT=OFF -DKESTRANE_LEVEL_TOOLS=OFF \
  -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 >/dev/null
cmake --build build/tsan --target asset_worker_tests -j "${KESTRANE_JOBS:-$(nproc)}"
cd build/tsan/tests
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy KESTRANE_HEADLESS=1 \
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ./asset_worker_tests
