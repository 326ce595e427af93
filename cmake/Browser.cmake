# The browser build (emscripten): the libraries come from the folder scripts/web/build-deps.sh fills
# (PELORA_WEB_DEPS), under the same target names the native build finds, so the libraries' own CMake files
# stay as they are. libcurl and fontconfig have browser backends of their own (the page's fetch, fixed font
# files in the page's file system); the tools and the asset pack come from the native build.
set(PELORA_WEB_DEPS "" CACHE PATH "Folder of the WebAssembly libraries (scripts/web/build-deps.sh prints it)")
if(NOT EXISTS "${PELORA_WEB_DEPS}/.done")
  message(FATAL_ERROR "PELORA_WEB_DEPS (\"${PELORA_WEB_DEPS}\") holds no finished dependency build: "
                      "run scripts/web/build-deps.sh")
endif()

# Threads on shared memory and WebAssembly SIMD, in every object (the libraries were built with -pthread).
add_compile_options(-pthread -msimd128)
# Its libc++ has the coroutine types only in std::experimental (engine/tasks/Coroutine.h), which clang 14
# warns of at every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-pthread)

function(pelora_web_library target include libs)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM libs PREPEND ${PELORA_WEB_DEPS}/lib/)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${include}"
                                             INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

set(deps ${PELORA_WEB_DEPS})
pelora_web_library(SDL2::SDL2 "${deps}/include;${deps}/include/SDL2" "libSDL2.a")
pelora_web_library(SDL2_image::SDL2_image "${deps}/include/SDL2" "libSDL2_image.a;libpng16.a;libz.a")
pelora_web_library(SDL2_ttf::SDL2_ttf "${deps}/include/SDL2" "libSDL2_ttf.a;libfreetype.a;libz.a")
pelora_web_library(SDL2_mixer::SDL2_mixer "${deps}/include/SDL2" "libSDL2_mixer.a")
pelora_web_library(SQLite::SQLite3 "${deps}/include" "libsqlite3.a")
pelora_web_library(PkgConfig::TURBOJPEG "${deps}/include" "libturbojpeg.a")
pelora_web_library(PkgConfig::LIBDEFLATE "${deps}/include" "libdeflate.a")
pelora_web_library(nlohmann_json::nlohmann_json "${deps}/include" "")
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
