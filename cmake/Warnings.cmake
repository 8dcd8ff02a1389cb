# Warnings are errors on every target of ours; third-party sources compiled into
# the tree (the UI backends) do not use this.
function(patrol_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Werror
    -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-align
    -Wimplicit-fallthrough
    # GCC 12 reports std::string concatenation as overlapping memcpy at -O2 and
    # above (a known false positive of its -Wrestrict).
    -Wno-restrict)
  # The fuzz build is clang's: its tag check, on in -Wall there, is not ours to enforce.
  if(PATROL_FUZZ)
    target_compile_options(${target} PRIVATE -Wno-mismatched-tags)
  endif()
endfunction()

# Unity batches: the headers a library's sources share are parsed once per eight
# sources, which takes a cold build's compile time down by about 40 %. The
# Makefile's builds use it; names in a source's anonymous namespace must then
# be unique within its library. GCC takes the sources of a batch for headers
# and warns of coroutine frames that hold their internal types.
function(patrol_unity target)
  if(NOT PATROL_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Every library of the tree is a glob of its folder, so adding a file needs no
# edit here.
function(patrol_library target)
  set(sources)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    patrol_warnings(${target})
    patrol_unity(${target})
    set_property(GLOBAL APPEND PROPERTY PATROL_LIBRARIES ${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
  endif()
endfunction()

# Links a library of the tree to the layer below, whether or not it has sources yet.
function(patrol_link target)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} INTERFACE ${ARGN})
  else()
    target_link_libraries(${target} PUBLIC ${ARGN})
  endif()
endfunction()

# Links every library of the tree whole into `target`, so that classes reached
# only by name (through reflection) register themselves even when no code of the
# executable calls them. Use after every layer has been added.
function(patrol_link_whole target)
  get_property(libs GLOBAL PROPERTY PATROL_LIBRARIES)
  set(items)
  foreach(lib ${libs})
    list(APPEND items $<TARGET_FILE:${lib}>)
    add_dependencies(${target} ${lib})
  endforeach()
  target_link_options(${target} PRIVATE LINKER:--whole-archive ${items} LINKER:--no-whole-archive)
endfunction()
