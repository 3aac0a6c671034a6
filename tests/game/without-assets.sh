#!/bin/sh
# Starts a copy of the game in a folder that has neither assets/ nor the
# manifest beside it. The game must still start and run, and say once which
# folder is missing and the full path it was looked for at.
game="$1"
fail() {
  echo "FAILED: $1"
  exit 1
}
folder=$(mktemp -d) || fail "no temporary folder"
trap 'rm -rf "$folder"' EXIT
cp "$game" "$folder/Kestrane" || fail "cannot copy the game"
folder=$(cd "$folder" && pwd -P)
out=$(cd / && timeout 5 env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy \
  SDL_AUDIODRIVER=dummy "$folder/Kestrane" --headless 2>&1)
rc=$?
printf '%s\n' "$out" | head -n 5
[ "$rc" -eq 124 ] || fail "the game did not keep running without its assets ($rc)"
expected="Warning: The folder \"assets\" is missing: it was looked for at \"$folder/assets\""
[ "$(printf '%s\n' "$out" | grep -cF "$expected")" -eq 1 ] ||
  fail "expected the line naming the missing folder once: $expected"
echo "passed"
