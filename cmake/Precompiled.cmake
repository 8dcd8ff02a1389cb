# Precompiled headers: the standard library, GLM and, for the tests, GoogleTest,
# GMock and the engine's core headers are parsed once per build folder instead
# of once per source file. Headers are named by include path, never by absolute
# path, so that ccache finds the same entries from any clone of the tree.
option(PATROL_PCH "Precompile the headers most sources include" ON)
if(PATROL_PCH)
  # SDL's flags define _REENTRANT (a no-op for glibc) and a precompiled header
  # only serves sources that agree on it: all of them define it.
  add_compile_definitions(_REENTRANT)
endif()

# The libraries get only third-party headers: an engine header seen before a
# source's own code would clash with names the source declares for itself.
set(PATROL_PCH_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstdio> <filesystem>
    <functional> <map> <memory> <mutex> <optional> <span> <stdexcept> <string>
    <string_view> <thread> <unordered_map> <utility> <vector>
    <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)
set(PATROL_TEST_PCH_HEADERS
    ${PATROL_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>
    [["engine/core/World.h"]] [["engine/core/GameObject.h"]] [["engine/core/Log.h"]]
    [["engine/core/Transform.h"]] [["engine/core/Component.h"]] [["support/TestWorld.h"]])

# Gives `target` the precompiled headers built once for `holder` (which must have
# the same compile options), or precompiles `headers` for it when it is the holder.
function(patrol_precompile target holder)
  if(NOT PATROL_PCH)
    return()
  endif()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  if(target STREQUAL holder)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  else()
    target_precompile_headers(${target} REUSE_FROM ${holder})
  endif()
  # GCC 12 reports inlined std::string copies as out of bounds (the false
  # positives of its -Wrestrict family, see Warnings.cmake); a precompiled
  # standard library changes what it inlines and brings more of them up. The
  # ASan suite checks real bounds at run time.
  target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
endfunction()

# Every library of the tree, the app's and the benchmarks reuse the headers
# precompiled once for the engine's core. Use after every layer has been added.
function(patrol_precompile_libraries)
  patrol_precompile(patrol_engine_core patrol_engine_core ${PATROL_PCH_HEADERS})
  get_property(libs GLOBAL PROPERTY PATROL_LIBRARIES)
  foreach(lib ${libs} ${ARGN})
    if(TARGET ${lib} AND NOT lib STREQUAL "patrol_engine_core")
      patrol_precompile(${lib} patrol_engine_core)
    endif()
  endforeach()
endfunction()
