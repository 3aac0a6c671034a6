#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test.
# KESTRANE_JOBS limits the parallel build and test jobs (default: one a core).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh test
JOBS="${KESTRANE_JOBS:-$(nproc)}"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTRANE_TESTS=ON -DKESTRANE_BENCH=ON
cmake --build build/test -j "$JOBS"
cd build/test
ctest --output-on-failure -j "$JOBS"
