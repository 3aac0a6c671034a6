#!/usr/bin/env bash
# Installs what is needed, builds the game and runs it from its build folder,
# where the build links assets/ and the manifest beside the executable.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRANE_TESTS=OFF
cmake --build build/release --target Kestrane -j "$(nproc)"
cd build/release/src
exec ./Kestrane "$@"
