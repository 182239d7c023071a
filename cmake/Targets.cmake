# How libraries, programs and tests are declared. Sources are globbed: a new file touches no list.

function(lorvane_glob out)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

set(LORVANE_EMPTY_SOURCE "${PROJECT_BINARY_DIR}/empty.cpp")
file(CONFIGURE OUTPUT "${LORVANE_EMPTY_SOURCE}" CONTENT "")

# A precompiled header of system headers only, for other targets to reuse.
function(lorvane_precompiled_header name)
  add_library(${name} OBJECT "${LORVANE_EMPTY_SOURCE}")
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE ${ARGN})
  # The compiled header holds this checkout's path. So it is never cached itself, and ccache
  # identifies it by what went into it.
  set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
  file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum"
       CONTENT "${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${GTest_VERSION}")
endfunction()

set(common_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <tuple>
    <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/format.h> <glm/vec2.hpp>)
lorvane_precompiled_header(game_pch ${common_headers})
lorvane_precompiled_header(test_pch ${common_headers} <gmock/gmock.h> <gtest/gtest.h>)

# lorvane_library(<folder> [EXCEPT <sub-folder>] [USES <library>...] [PRIVATE <target>...] [OPTIMISED])
#
# Makes lorvane_<folder> from src/<folder>. OPTIMISED is for code that the build itself runs.
function(lorvane_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg OPTIMISED EXCEPT "USES;PRIVATE")
  string(REPLACE "/" "_" target "lorvane_${folder}")
  lorvane_glob(sources "${folder}")
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "/src/${folder}/${arg_EXCEPT}/")
  endif()
  list(TRANSFORM arg_USES PREPEND lorvane_)

  add_library(${target} STATIC ${sources} "${LORVANE_EMPTY_SOURCE}")
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC fmt::fmt ${arg_USES} PRIVATE ${arg_PRIVATE})
  if(arg_OPTIMISED)
    target_compile_options(${target} PRIVATE -O2)
  else()
    target_precompile_headers(${target} REUSE_FROM game_pch)
  endif()
endfunction()

# lorvane_schema(<library> <folder>/<name>.fbs [<flatc option>...])
#
# Makes the header "<folder>/<name>_generated.h", for the library and those that use it.
function(lorvane_schema library schema)
  cmake_path(GET schema PARENT_PATH folder)
  cmake_path(GET schema STEM name)
  set(root "${PROJECT_BINARY_DIR}/generated")
  set(header "${root}/${folder}/${name}_generated.h")
  add_custom_command(OUTPUT "${header}"
                     COMMAND "${FLATC}" --cpp --scoped-enums ${ARGN} -o "${root}/${folder}" "${schema}"
                     WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" DEPENDS "${schema}")
  target_sources(lorvane_${library} PRIVATE "${header}")
  target_include_directories(lorvane_${library} SYSTEM PUBLIC "${root}")
endfunction()

# lorvane_program(<name> USES <library>...) makes bin/<name> from apps/<name>.
function(lorvane_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
  lorvane_glob(sources "${name}")
  list(TRANSFORM arg_USES PREPEND lorvane_)

  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_USES} CLI11::CLI11)
  target_compile_definitions(${name} PRIVATE LORVANE_VERSION="${PROJECT_VERSION}")
  add_dependencies(programs ${name})
endfunction()

add_custom_target(programs COMMENT "The programs and their data, without tests")
