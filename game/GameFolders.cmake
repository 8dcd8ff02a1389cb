# What each game folder may build on (see game/CMakeLists.txt).

# Declares that game/<folder> builds on game/<uses>...: links its library to
# theirs and checks its includes (and those of tests/game/<folder>) against the
# list. A folder that does not exist yet, or has no sources, is skipped until it
# has them.
function(patrol_game_uses folder)
  set_property(GLOBAL APPEND PROPERTY PATROL_GAME_DECLARED ${folder})
  set_property(GLOBAL PROPERTY PATROL_GAME_USES_${folder} ${ARGN})
  set(target patrol_game_${folder})
  if(NOT TARGET ${target})
    return()
  endif()
  foreach(used ${ARGN})
    if(TARGET patrol_game_${used})
      patrol_link(${target} patrol_game_${used})
    endif()
  endforeach()
  get_target_property(kind ${target} TYPE)
  if(NOT kind STREQUAL "INTERFACE_LIBRARY")
    patrol_game_check_includes(${target} ${folder} game/${folder})
  endif()
endfunction()

# Adds to `target` a build step that fails when a file under `roots` (folders
# relative to the source tree) includes a game folder that `folder` does not
# build on, naming the file, the line and the include.
function(patrol_game_check_includes target folder)
  get_property(uses GLOBAL PROPERTY PATROL_GAME_USES_${folder})
  set(files)
  foreach(root ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*.cpp ${CMAKE_SOURCE_DIR}/${root}/*.h)
    list(APPEND files ${found})
  endforeach()
  if(NOT files)
    return()
  endif()
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckIncludes.cmake)
  set(stamp ${CMAKE_BINARY_DIR}/include-checks/${target}.ok)
  set(list ${CMAKE_BINARY_DIR}/include-checks/${target}.files)
  string(REPLACE ";" "\n" lines "${files}")
  file(WRITE ${list}.new "${lines}\n")
  file(COPY_FILE ${list}.new ${list} ONLY_IF_DIFFERENT)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} "-DUSES=${uses}" -DFILES=${list} -DROOT=${CMAKE_SOURCE_DIR}
            -DSTAMP=${stamp} -P ${script}
    DEPENDS ${files} ${list} ${script}
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()

# Every game folder with sources must say what it builds on.
function(patrol_game_check_undeclared)
  get_property(declared GLOBAL PROPERTY PATROL_GAME_DECLARED)
  file(GLOB folders LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/game CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/game/*)
  foreach(folder ${folders})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/game/${folder} AND NOT folder IN_LIST declared)
      message(FATAL_ERROR "game/${folder} has no patrol_game_uses line in game/CMakeLists.txt: "
                          "name the game folders it builds on there")
    endif()
  endforeach()
endfunction()
