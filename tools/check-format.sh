#!/usr/bin/env bash
# Checks every C++ source of the tree against .clang-format and names the
# files that differ; with --fix, formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find . \( -path './build*' -o -path ./.git -o -path ./.cache \) -prune \
  -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
# clang-format names every file that differs; one run a few dozen files and
# one run a core keep the check from costing minutes on a small machine.
status=0
out="$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 50 -P "${KESTRANE_JOBS:-$(nproc)}" clang-format --dry-run -Werror 2>&1 >/dev/null)" ||
  status=$?
if [ "$status" != 0 ]; then
  mapfile -t bad < <(grep -oE '^[^:]+\.(cpp|h):[0-9]+:[0-9]+: error' <<<"$out" | cut -d: -f1 | sort -u)
  if ((${#bad[@]})); then
    echo "Not formatted as .clang-format asks (tools/check-format.sh --fix formats them):" >&2
    printf '  %s\n' "${bad[@]}" >&2
  else
    echo "clang-format failed:" >&2
    echo "$out" >&2
  fi
  exit 1
fi
echo "All ${#files[@]} C++ files are formatted."
