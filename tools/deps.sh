#!/usr/bin/env bash
# Installs the Debian packages a command needs; does nothing when they are all
# present.
#
#   tools/deps.sh play   what building and running the game need
#   tools/deps.sh [test] that, and the tests, benchmarks, fuzzing, formatting
#                        and font tools (the default)
set -euo pipefail
PLAY=(
  build-essential cmake ninja-build pkg-config g++ lld
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libvorbis-dev zlib1g-dev
  nlohmann-json3-dev libpugixml-dev
)
TEST=(
  clang libclang-rt-14-dev clang-format ccache
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth fonts-dejavu-core
  xfonts-base pcf2bdf fonttools fonts-liberation2
)
case "${1:-test}" in
  play) PACKAGES=("${PLAY[@]}") ;;
  test) PACKAGES=("${PLAY[@]}" "${TEST[@]}") ;;
  *)
    echo "usage: tools/deps.sh [play|test]" >&2
    exit 2
    ;;
esac
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
