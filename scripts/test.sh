#!/usr/bin/env bash
# Sets up and builds the game, then runs every test (unit and end-to-end) headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh default
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset default
