# Adds each direct subfolder of DIR that has its own CMakeLists.txt, in name order.
function(pelora_add_subfolders dir)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${dir}/${child} AND EXISTS ${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

# pelora_add_test(NAME SOURCES ... LIBS ... [LABELS unit|e2e])
# One GoogleTest program; its cases are registered with CTest one by one.
function(pelora_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE PELORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             PELORA_ASSET_DIR="${PELORA_ASSET_DIR}")
  gtest_discover_tests(${name} PROPERTIES LABELS "${T_LABELS}" DISCOVERY_TIMEOUT 60)
endfunction()

# pelora_add_bench(NAME SOURCES ... LIBS ...)
function(pelora_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE PELORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             PELORA_ASSET_DIR="${PELORA_ASSET_DIR}")
endfunction()
