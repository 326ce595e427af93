#!/usr/bin/env bash
# Installs the Debian packages the game needs (only the missing ones), then configures and builds it.
# Usage: scripts/setup.sh [cmake preset]   (default preset: "default", build folder build/)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libturbojpeg0-dev libdeflate-dev libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev
  libcairo2-dev libfontconfig-dev fontconfig fonts-wqy-microhei fonts-symbola fonts-dejavu-core xdg-utils
  libgtest-dev libgmock-dev libbenchmark-dev libgif-dev mono-mcs mono-runtime
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
  "${sudo[@]}" apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi

preset="${1:-default}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
