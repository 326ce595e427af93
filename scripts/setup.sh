#!/usr/bin/env bash
# Installs the Debian packages the game needs (only the missing ones), then configures and builds it.
# Usage: scripts/setup.sh [cmake preset]   (default preset: "default", build folder build/; "web" sets up and
#                                          builds the browser version into build-web/, see scripts/web/)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libturbojpeg0-dev libdeflate-dev libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev
  libcairo2-dev libfontconfig-dev fontconfig fonts-wqy-microhei fonts-symbola fonts-dejavu-core xdg-utils
  libgtest-dev libgmock-dev libbenchmark-dev libgif-dev mono-mcs mono-runtime
)
preset="${1:-default}"
if [ "$preset" = web ]; then
  # The browser build: emscripten, the tools that unpack and prepare Debian's source packages of the
  # libraries it builds (build-deps.sh), and the browser its tests drive.
  packages+=(emscripten dpkg-dev tcl openssl chromium)
fi
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
  "${sudo[@]}" apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi

if [ "$preset" = web ]; then
  # The libraries are built from Debian's source packages: apt needs the source entries beside the
  # machine's own ones.
  sources=/etc/apt/sources.list.d/debian.sources
  if [ -f "$sources" ] && ! grep -qs '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources; then
    echo "setup: adding the source package entries of $sources"
    sed 's/^Types: deb$/Types: deb-src/' "$sources" | "${sudo[@]}" tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
  fi
  # The browser tests' driver (puppeteer-core, which brings no browser of its own).
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  exec scripts/web/build.sh
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
