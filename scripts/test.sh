#!/usr/bin/env bash
# Sets up and builds the game, then runs every test (unit and end-to-end) headless. On a machine set up for
# the browser version (scripts/setup.sh web: emscripten and Chromium), it builds that too, and the test run
# includes the browser tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh default
if command -v emcc >/dev/null && command -v chromium >/dev/null && command -v node >/dev/null; then
  scripts/web/build.sh
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset default
