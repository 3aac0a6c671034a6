#!/usr/bin/env bash
# Installs what is needed, builds the game and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRANE_TESTS=OFF
cmake --build build/release --target Kestrane -j "$(nproc)"
exec build/release/src/Kestrane "$@"
