#!/bin/sh
# Starts the game where there is no display, as SDL finds it without one (its
# off-screen driver). Without --headless it must print one line that names
# the problem and end with an error within seconds; with it, it runs on until
# stopped.
game="$1"
run() {
  seconds=$1
  shift
  timeout "$seconds" env -u DISPLAY -u WAYLAND_DISPLAY -u KESTRANE_HEADLESS \
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" "$@"
}
fail() {
  echo "FAILED: $1"
  exit 1
}
out=$(cd "$(dirname "$game")" && run 10 2>&1)
rc=$?
printf '%s\n' "$out"
[ "$rc" -eq 124 ] && fail "the game ran on without a display"
[ "$rc" -eq 0 ] && fail "the game ended without an error"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "expected one line"
printf '%s' "$out" | grep -q "No display found" || fail "the line does not say there is no display"
printf '%s' "$out" | grep -q -- "--headless" || fail "the line does not name --headless"
(cd "$(dirname "$game")" && run 3 --headless >/dev/null 2>&1)
rc=$?
[ "$rc" -eq 124 ] || fail "with --headless the game ended by itself ($rc)"
echo "passed"
