# Settings every step of the browser build shares (sourced, not run).
# This Node (20) offers a global fetch that emscripten 3.1.6's generated code mistakes for a browser, so every
# program it runs under Node (CMake's checks, the optimiser's helpers) runs with fetch turned off.
export PELORA_WEB_NODE_EMULATOR="/usr/bin/node;--no-experimental-fetch"
export NODE_OPTIONS="${NODE_OPTIONS:+$NODE_OPTIONS }--no-experimental-fetch"
# emscripten's optimised links load Debian's packaged Node modules (acorn, terser).
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
