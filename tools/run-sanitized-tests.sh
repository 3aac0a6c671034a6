#!/usr/bin/env bash
# Runs every test of a sanitizer build tree (default build/asan) with leak
# checks on. The test programs run in shards, many tests to a process, rather
# than one process a test as ctest runs them: a sanitized program takes close
# to a second to start, and that start made up most of this step. The tests
# that are not test programs' own (the game without a display, the X11
# window, the leak check's own checks, ...) then run under ctest.
# KESTRANE_JOBS limits the parallel processes (default: one a core).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="$(realpath "${1:-build/asan}")"
JOBS="${KESTRANE_JOBS:-$(nproc)}"
SHARDS=$((JOBS * 3))
LOGS="$BUILD/shards"
rm -rf "$LOGS" && mkdir -p "$LOGS"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy KESTRANE_HEADLESS=1
export KESTRANE_SAVE_DIR="$BUILD/test-saves"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1

# shard PROGRAM INDEX: one shard of a test program; its output goes to a log
# and its status to the log's last line.
shard() {
  local log="$LOGS/$(basename "$1").$2.log" status=0
  (cd "$(dirname "$1")" && GTEST_TOTAL_SHARDS=$SHARDS GTEST_SHARD_INDEX=$2 \
    timeout 1800 "$1") >"$log" 2>&1 || status=$?
  echo "status $status" >>"$log"
}
export -f shard
export LOGS SHARDS

programs=()
for p in platform_tests engine_tests game_tests; do
  [ -x "$BUILD/tests/$p" ] && programs+=("$BUILD/tests/$p")
done
for p in "${programs[@]}"; do
  for i in $(seq 0 $((SHARDS - 1))); do printf '%s\n%s\n' "$p" "$i"; done
done | xargs -d '\n' -n 2 -P "$JOBS" bash -c 'shard "$@"' _

failed=0 passed=0
for log in "$LOGS"/*.log; do
  passed=$((passed + $(grep -c '^\[       OK \]' "$log" || true)))
  if [ "$(tail -n 1 "$log")" != "status 0" ]; then
    failed=$((failed + 1))
    echo "== $(basename "$log" .log) failed:"
    # A failing test, a sanitizer report or a crash: the log holds it whole.
    grep -E '^\[  FAILED  \]|ERROR: |SUMMARY: |runtime error|Failure$' "$log" | head -40
    echo "(the whole output: $log)"
  fi
done
echo "$passed tests passed in ${#programs[@]} programs, $SHARDS shards each; $failed shards failed"

# Everything ctest runs that is not one of the programs' own tests.
(cd "$BUILD" && ctest --output-on-failure -j "$JOBS" -LE program-test) || failed=$((failed + 1))
[ "$failed" = 0 ]
