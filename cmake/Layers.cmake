# How a library joins the build, and what it may include.
#
# Adding a library (a new folder below src/, say src/tutorial/):
#   add_library(pelora_tutorial STATIC TutorialController.cpp ...)
#   pelora_include_folder(pelora_tutorial)                 # its headers are "tutorial/X.h" to those who link it
#   target_link_libraries(pelora_tutorial PUBLIC pelora_dialogs pelora_app)   # what its headers and code use
# and link it where it is used (pelora_scenes for a window the scenes compose). Nothing else is needed: the
# folder is found by cmake/Subfolders.cmake and link order does not depend on the order folders are read.
#
# Each library sees only its own folder and the folders of the libraries it links (directly or through
# their PUBLIC links); an include of anything else does not compile. The layers, lowest first, are
#   base -> engine -> game folders (app, items, editor, storage, capture, tutorial, dialogs, publisher, ...)
#        -> scenes -> boot -> main.cpp
# and the include check (tools/includecheck, run by ctest as "include_layers") fails on an include that
# points up the layers, climbs out of its folder with "..", or makes game folders include each other in a
# cycle. A new folder below src/ is a game folder by itself.

# pelora_include_folder(TARGET [ROOT DIR])
# Publishes the current folder as TARGET's include folder: "<path of the folder below ROOT>/X.h" (ROOT is
# src/ unless given). The folder is linked into build/include/TARGET/, which is all TARGET adds to the include
# path of what links it.
function(pelora_include_folder target)
  cmake_parse_arguments(F "" "ROOT" "" ${ARGN})
  if(NOT F_ROOT)
    set(F_ROOT ${PROJECT_SOURCE_DIR}/src)
  endif()
  file(RELATIVE_PATH rel ${F_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  set(stage ${PROJECT_BINARY_DIR}/include/${target})
  set(link ${stage}/${rel})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(IS_SYMLINK ${link})
    file(REMOVE ${link})
  endif()
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${stage})
endfunction()
