# The browser build's programs: NAME.js (the page's loader), .wasm (the program), .worker.js (its threads)
# and .data (the asset pack and the two fonts, unpacked into the page's file system at /assets and /fonts).
set(PELORA_WEB_ASSETS "${PROJECT_SOURCE_DIR}/build/assets" CACHE PATH "The asset pack the native build drew")
set(PELORA_WEB_MAIN_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH "Main font")
set(PELORA_WEB_SYMBOL_FONT "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf" CACHE FILEPATH
    "Emoji and symbol font")
if(NOT IS_DIRECTORY "${PELORA_WEB_ASSETS}/Data")
  message(FATAL_ERROR "no asset pack at ${PELORA_WEB_ASSETS}: build the native game first (scripts/setup.sh)")
endif()

# pelora_browser_program(TARGET SOURCES ... LIBS ...)
function(pelora_browser_program target)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${P_SOURCES})
  target_link_libraries(${target} PRIVATE ${P_LIBS} SDL2::SDL2)
  target_compile_definitions(${target} PRIVATE PELORA_VERSION="${PROJECT_VERSION}" PELORA_ASSET_DIR="/assets")
  set(library ${PROJECT_SOURCE_DIR}/web/library.js)
  file(GLOB_RECURSE pack CONFIGURE_DEPENDS ${PELORA_WEB_ASSETS}/*)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" LINK_DEPENDS "${library};${pack}")
  target_link_options(${target} PRIVATE
    --js-library ${library}
    "SHELL:--preload-file ${PELORA_WEB_ASSETS}@/assets"
    "SHELL:--preload-file ${PELORA_WEB_MAIN_FONT}@/fonts/wqy-microhei.ttc"
    "SHELL:--preload-file ${PELORA_WEB_SYMBOL_FONT}@/fonts/Symbola.ttf"
    -lidbfs.js
    -sFETCH=1
    -sENVIRONMENT=web,worker
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=268435456
    -sMAXIMUM_MEMORY=2147483648
    # Threads start from workers made while the page loads (a picture decoder, the GIF worker, one to
    # spare): a thread started when none is left waits for the page's main thread to make one.
    -sPTHREAD_POOL_SIZE=3
    -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString,addRunDependency,removeRunDependency
    # Growing shared memory makes the page's JavaScript reread its views of it; the game's code is not slowed.
    -Wno-pthreads-mem-growth)
endfunction()
