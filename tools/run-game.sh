#!/usr/bin/env bash
# Installs what is needed, builds the game and runs it from its build folder,
# where the build links assets/ and the manifest beside the executable.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build/game -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRANE_TESTS=OFF
cmake --build build/game --target Kestrane -j "$(nproc)"
cd build/game/src
exec ./Kestrane "$@"
