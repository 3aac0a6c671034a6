#!/usr/bin/env bash
# Checks that the layers show in what each folder includes:
#   - SDL is included only by the platform layer (and by its own tests and
#     benchmark, which drive SDL directly, and the test programs' main, which
#     hands SDL its allocator under the sanitizers);
#   - the runtime includes only itself; the platform includes only itself and
#     the runtime; nothing under src/gx/ includes the game;
#   - the registration templates (runtime/ClassBuilder.h) stay out of every
#     header, so they compile only in the sources that register classes.
# Prints each offending line and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
# offend <description> <grep output>: reports the lines found, if any.
offend() {
  if [ -n "$2" ]; then
    echo "$1:" >&2
    sed 's/^/  /' <<<"$2" >&2
    status=1
  fi
}
code=(src tests bench fuzz tools)
offend "SDL included outside the platform layer" \
  "$(grep -rnE '#include *[<"]SDL' "${code[@]}" --include='*.cpp' --include='*.h' |
    grep -vE '^(src/platform/|tests/platform/|tests/support/TestMain\.cpp:|bench/PlatformBench\.cpp:)' || true)"
offend "The runtime includes a layer above it" \
  "$(grep -rnE '#include *"(platform|gx|game)/' src/runtime || true)"
offend "The platform includes a layer above it" \
  "$(grep -rnE '#include *"(gx|game)/' src/platform || true)"
offend "The engine includes the game" \
  "$(grep -rnE '#include *"game/' src/gx || true)"
offend "A header includes the registration templates (include runtime/ClassBuilderFwd.h)" \
  "$(grep -rnE '#include *"runtime/ClassBuilder\.h"' "${code[@]}" --include='*.h' || true)"
if [ "$status" = 0 ]; then
  echo "The layers include only what sits below them."
fi
exit "$status"
