#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when they are all present.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config g++ clang lld libclang-rt-14-dev clang-format ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libvorbis-dev zlib1g-dev
  nlohmann-json3-dev libpugixml-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth fonts-dejavu-core
  xfonts-base pcf2bdf fonttools fonts-liberation2
)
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
