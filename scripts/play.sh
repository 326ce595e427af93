#!/usr/bin/env bash
# Sets up and builds the game, then starts it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh default
exec build/src/pelora-story "$@"
