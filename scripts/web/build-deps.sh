#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2 and its image, font and sound libraries, zlib, libpng,
# libjpeg-turbo, libdeflate, freetype, SQLite) for WebAssembly from Debian's source packages, once, into a cache folder
# outside the repository. Emscripten's own ports download their sources, which this machine cannot do.
#
# Every library is compiled with threads (-pthread): the game runs its worker threads in the page as it does
# natively, on shared memory, which the page gets when it is served with the isolation headers.
#
# Usage: scripts/web/build-deps.sh            prints the folder that holds include/ and lib/ when it is done
#        scripts/web/build-deps.sh --folder   prints that folder's name only, building nothing
# The folder is $PELORA_WEB_CACHE (default ~/.cache/pelora-web)/deps-KEY, where KEY covers the emscripten
# version, the source versions apt offers and this script, so a change to any of them builds anew.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/env.sh"

cache="${PELORA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pelora-web}"
jobs="${PELORA_WEB_JOBS:-4}"
packages=(zlib libpng1.6 libjpeg-turbo libdeflate freetype sqlite3 libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer)

# Every version of a source package apt knows, newest first.
versions_of() {
  apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -u |
    while read -r v; do echo "$v"; done | sort -rV
}

key_text="$(emcc --version | sed -n 1p)"$'\n'"$(sha1sum "$0" "$here/env.sh" | cut -d' ' -f1)"
for p in "${packages[@]}"; do
  v="$(versions_of "$p" | tr '\n' ' ')"
  [ -n "$v" ] || { echo "build-deps: apt knows no source of $p (is the deb-src entry there?)" >&2; exit 1; }
  key_text+=$'\n'"$p $v"
done
key="$(printf '%s' "$key_text" | sha1sum | cut -c1-12)"
prefix="$cache/deps-$key"
if [ "${1:-}" = --folder ] || [ -f "$prefix/.done" ]; then
  echo "$prefix"
  exit 0
fi
# One build of a key at a time (a test run and a play.sh started together): the second waits for the first
# and takes its result.
mkdir -p "$cache"
exec 9>"$cache/deps-$key.lock"
flock 9
if [ -f "$prefix/.done" ]; then
  echo "$prefix"
  exit 0
fi

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix" "$cache/sources"

# Unpacks the newest source of a package that the archive still serves (a security update's source may be
# gone from the mirror while its index still names it) and prints its folder.
fetch() {
  local p="$1" v dir
  for v in $(versions_of "$p"); do
    dir="$cache/sources/${p}_${v#*:}"
    if [ ! -f "$dir/.unpacked" ]; then
      rm -rf "$dir" && mkdir -p "$dir"
      (cd "$dir" && apt-get source -q "$p=$v" >"$dir/.log" 2>&1) || { rm -rf "$dir"; continue; }
      touch "$dir/.unpacked"
    fi
    echo "$p $v" >>"$prefix/VERSIONS"
    find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1
    return 0
  done
  echo "build-deps: no source of $p could be downloaded" >&2
  return 1
}

cm() { # source folder, build folder, extra cmake arguments
  local src="$1" bld="$2"
  shift 2
  emcmake cmake -S "$src" -B "$bld" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PELORA_WEB_NODE_EMULATOR" "$@" >"$bld.log" 2>&1 ||
    { tail -30 "$bld.log" >&2; return 1; }
  nice -n 10 cmake --build "$bld" -j"$jobs" >>"$bld.log" 2>&1 && cmake --install "$bld" >>"$bld.log" 2>&1 ||
    { tail -30 "$bld.log" >&2; return 1; }
}

step() { echo "build-deps: $1 ($(date +%T))" >&2; }

export CFLAGS="-O2 -pthread" CXXFLAGS="-O2 -pthread" LDFLAGS="-pthread"

step SDL2
(src="$(fetch libsdl2)" && cm "$src" "$work/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DCMAKE_INSTALL_LIBDIR=lib && step "SDL2 built") &
sdl2_pid=$!

step zlib
src="$(fetch zlib)"
(cd "$src" && make distclean >/dev/null 2>&1; emconfigure ./configure --static --prefix="$prefix" >"$work/zlib.log" 2>&1 &&
  nice -n 10 emmake make -j"$jobs" install >>"$work/zlib.log" 2>&1) || { tail -30 "$work/zlib.log" >&2; exit 1; }

step libpng
cm "$(fetch libpng1.6)" "$work/png" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

step libjpeg-turbo
# Its own GNUInstallDirs takes a relative library folder relative to the working folder: given absolute.
cm "$(fetch libjpeg-turbo)" "$work/jpeg" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
  -DWITH_TURBOJPEG=ON -DWITH_JAVA=OFF -DCMAKE_INSTALL_LIBDIR="$prefix/lib"

step libdeflate
# Its Makefile (no CMake before 1.15) makes the static library alone.
src="$(fetch libdeflate)"
(cd "$src" && make clean >/dev/null 2>&1;
  nice -n 10 emmake make -j"$jobs" libdeflate.a CC=emcc AR=emar CFLAGS="$CFLAGS" >"$work/deflate.log" 2>&1 &&
  cp libdeflate.a "$prefix/lib/" && cp libdeflate.h "$prefix/include/") || { tail -30 "$work/deflate.log" >&2; exit 1; }

step freetype
cm "$(fetch freetype)" "$work/freetype" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DCMAKE_INSTALL_LIBDIR=lib

step sqlite3
# The source package holds SQLite's source tree; its one-file amalgamation is generated with native tools.
src="$(fetch sqlite3)"
mkdir -p "$work/sqlite-native"
(cd "$work/sqlite-native" && env -u CFLAGS -u CXXFLAGS -u LDFLAGS "$src/configure" >"$work/sqlite.log" 2>&1 &&
  env -u CFLAGS -u CXXFLAGS -u LDFLAGS make sqlite3.c >>"$work/sqlite.log" 2>&1) ||
  { tail -30 "$work/sqlite.log" >&2; exit 1; }
(cd "$work/sqlite-native" &&
  nice -n 10 emcc $CFLAGS -c sqlite3.c -o sqlite3.o -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_ENABLE_FTS5 -DSQLITE_ENABLE_JSON1 && emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o &&
  cp sqlite3.h sqlite3ext.h "$prefix/include/")

# SDL2 needs none of the others; its configuration alone (hundreds of checks, each a compile and a link)
# takes longest of all, so it is built beside them.
wait "$sdl2_pid" || { echo "build-deps: SDL2 failed" >&2; exit 1; }

step SDL2_image
cm "$(fetch libsdl2-image)" "$work/sdl2-image" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DCMAKE_INSTALL_LIBDIR=lib \
  -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

step SDL2_ttf
cm "$(fetch libsdl2-ttf)" "$work/sdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DCMAKE_INSTALL_LIBDIR=lib -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"

step SDL2_mixer
cm "$(fetch libsdl2-mixer)" "$work/sdl2-mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_CMD=OFF -DCMAKE_INSTALL_LIBDIR=lib

# nlohmann's JSON library is headers only: the native package's headers serve as they are.
mkdir -p "$prefix/include"
cp -r /usr/include/nlohmann "$prefix/include/"

rm -rf "$work"
touch "$prefix/.done"
step "done: $prefix"
echo "$prefix"
