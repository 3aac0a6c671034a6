#!/usr/bin/env bash
# Installs what building and running the game need, builds the game and runs
# it from its build folder, where the build links assets/ and the manifest
# beside the executable. Arguments go to the game (--headless runs it without
# a display). KESTRANE_JOBS limits the build's parallel jobs (default: one a
# core).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh play
cmake -S . -B build/game -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRANE_TESTS=OFF
cmake --build build/game --target Kestrane -j "${KESTRANE_JOBS:-$(nproc)}"
cd build/game/src
exec ./Kestrane "$@"
