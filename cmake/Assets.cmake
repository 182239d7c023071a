# The packaged data: everything that the game reads from ../share/lorvane, next to its programs.

set(LORVANE_SHARE_DIR "${PROJECT_BINARY_DIR}/share/lorvane")
file(MAKE_DIRECTORY "${LORVANE_SHARE_DIR}")

add_custom_target(assets ALL)
add_dependencies(programs assets)

# These need no processing. Links keep the build folder in step with every edit.
set(linked_folders config remote_config settings text)
foreach(folder ${linked_folders})
  install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/${folder}" DESTINATION share/lorvane)
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets/${folder}" "${LORVANE_SHARE_DIR}/${folder}" SYMBOLIC)
endforeach()

list(JOIN linked_folders "|" links)
install(DIRECTORY "${LORVANE_SHARE_DIR}" DESTINATION share REGEX "/share/lorvane/(${links})$" EXCLUDE)

# lorvane_cached_step(<name> TOOL <program> ARGS <argument>... INPUTS <file>...)
#
# Runs the tool with "@OUT@" in its arguments replaced by an empty folder, and copies what it wrote
# there into the packaged data. The result is kept in the user's cache under the hash of the
# arguments and INPUTS, which must name the tool's own sources too.
function(lorvane_cached_step name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" TOOL "ARGS;INPUTS")
  set(stamp "${PROJECT_BINARY_DIR}/generated/${name}.stamp")
  set(inputs "${PROJECT_BINARY_DIR}/generated/${name}.inputs")
  list(JOIN arg_INPUTS "\n" lines)
  file(CONFIGURE OUTPUT "${inputs}" CONTENT "${lines}\n" @ONLY)

  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND "${PROJECT_SOURCE_DIR}/scripts/run-cached" ${name} "${inputs}" "${LORVANE_SHARE_DIR}"
            $<TARGET_FILE:${arg_TOOL}> ${arg_ARGS}
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS "${inputs}" ${arg_INPUTS}
    COMMENT "Making ${name}"
    VERBATIM)
  add_custom_target(${name}_assets DEPENDS "${stamp}")
  add_dependencies(${name}_assets ${arg_TOOL})
  add_dependencies(assets ${name}_assets)
endfunction()

include(Artwork)
include(Content)
