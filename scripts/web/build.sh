#!/usr/bin/env bash
# Builds the browser version into build-web/www/ (the page, the game's .js, .wasm, .worker.js and .data):
# the native build's asset pack first (build/), then the WebAssembly libraries (cached outside the
# repository, see build-deps.sh), then the game with the `web` preset. Run scripts/setup.sh web once before,
# which installs emscripten; scripts/web/play.sh does both and serves the page.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/web/env.sh

# The WebAssembly libraries (a quarter of an hour the first time, mostly one process at a time) are built
# while the native build's tools draw the asset pack and its tutorial pictures.
deps_folder="$(mktemp)"
scripts/web/build-deps.sh >"$deps_folder" &
deps_pid=$!
if [ ! -f build/build.ninja ]; then cmake --preset default >/dev/null; fi
targets=(assets)
if cmake --build build --target help | grep -q '^tutorial-pictures:'; then targets+=(tutorial-pictures); fi
if ! nice -n 10 cmake --build build -j4 --target "${targets[@]}"; then
  wait "$deps_pid" || true
  rm -f "$deps_folder"
  exit 1
fi
if ! wait "$deps_pid"; then
  rm -f "$deps_folder"
  exit 1
fi
PELORA_WEB_DEPS="$(cat "$deps_folder")"
rm -f "$deps_folder"
export PELORA_WEB_DEPS
cmake --preset web >/dev/null
nice -n 10 cmake --build --preset web

www=build-web/www
rm -rf "$www"
mkdir -p "$www/scripts"
cp web/index.html web/page.js web/manifest.webmanifest "$www/"
cp build-web/src/pelora-story.{js,wasm,data,worker.js} build-web/bench/web/pelora-frame-bench.{js,wasm,data,worker.js} "$www/"
# The end-to-end journeys, which the page replays with ?script=NAME.txt.
cp tests/e2e/scripts/*.txt "$www/scripts/"
echo "web: built $www ($(du -sh "$www" | cut -f1))"
