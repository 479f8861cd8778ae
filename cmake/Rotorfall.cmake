# Shared build settings and helpers for every module.

add_library(rf_options INTERFACE)
target_compile_options(rf_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
# The game runs threads (navigation builds, the HTTP worker, the sound device), and SDL's own flags
# define _REENTRANT: every file compiles with -pthread, which defines it too, so the standard headers
# are the same in every file and one precompiled header serves them all.
target_compile_options(rf_options INTERFACE -pthread)
target_link_options(rf_options INTERFACE -pthread)
if(RF_WERROR)
  target_compile_options(rf_options INTERFACE -Werror)
endif()
if(RF_SANITIZE)
  target_compile_options(rf_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(rf_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(rf_options INTERFACE ${PROJECT_SOURCE_DIR})

# Precompiled headers: the standard headers nearly every file includes, parsed once per build instead of
# once per file (they are most of a typical file's compile time). One header serves every library and
# program, another (the same plus GoogleTest) every test; rf_precompiled(target [TEST]) hands a target
# its one. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them (the include lines stay complete:
# every file still includes what it uses).
set(RF_PRECOMPILED_STD <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <set> <sstream> <string> <string_view> <thread> <unordered_map> <utility>
    <variant> <vector>)
file(WRITE ${PROJECT_BINARY_DIR}/rf_precompiled.cpp "// Carries the shared precompiled headers.\n")
add_library(rf_precompiled_std OBJECT ${PROJECT_BINARY_DIR}/rf_precompiled.cpp)
target_link_libraries(rf_precompiled_std PRIVATE rf_options)
target_precompile_headers(rf_precompiled_std PRIVATE ${RF_PRECOMPILED_STD})
function(rf_precompiled target)
  if(ARGN STREQUAL "TEST")
    if(NOT TARGET rf_precompiled_test)
      add_library(rf_precompiled_test OBJECT ${PROJECT_BINARY_DIR}/rf_precompiled.cpp)
      target_link_libraries(rf_precompiled_test PRIVATE rf_options GTest::gtest)
      target_precompile_headers(rf_precompiled_test PRIVATE ${RF_PRECOMPILED_STD} <gtest/gtest.h>)
    endif()
    target_precompile_headers(${target} REUSE_FROM rf_precompiled_test)
  else()
    target_precompile_headers(${target} REUSE_FROM rf_precompiled_std)
  endif()
endfunction()

# rf_library(name SOURCES ... DEPS ...): a static library of the project.
function(rf_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC rf_options ${ARG_DEPS})
  rf_precompiled(${name})
endfunction()

# rf_test(name SOURCES ... DEPS ...): a GoogleTest executable registered with CTest.
function(rf_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE rf_options ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  rf_precompiled(${name} TEST)
  include(GoogleTest)
  # Names come from each suite's name generator; the printed parameter would only add a byte dump.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ENVIRONMENT "RF_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# rf_bench(name SOURCES ... DEPS ...): a Google Benchmark program (not run by CTest).
function(rf_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE rf_options ${ARG_DEPS} benchmark::benchmark)
  rf_precompiled(${name})
endfunction()

# Adds every immediate subdirectory of the current source dir that has a CMakeLists.txt.
macro(rf_add_subdirectories)
  file(GLOB _rf_children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _rf_children)
  foreach(_rf_child IN LISTS _rf_children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_rf_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_rf_child}/CMakeLists.txt)
      add_subdirectory(${_rf_child})
    endif()
  endforeach()
endmacro()
