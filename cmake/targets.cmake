# Sources are globbed, so adding a file never means editing a list.
function(dravik_sources result)
  cmake_parse_arguments(arg "" "EXCLUDE" "FOLDERS" ${ARGN})
  list(TRANSFORM arg_FOLDERS APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${arg_FOLDERS})
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

set(empty_source ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")
# A precompiled header built once for the targets that name it, with the include paths of what it LINKS.
function(dravik_precompiled name)
  cmake_parse_arguments(arg "" "" "HEADERS;LINKS" ${ARGN})
  add_library(${name} OBJECT ${empty_source})
  target_link_libraries(${name} PRIVATE ${arg_LINKS})
  target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

dravik_precompiled(dravik_pch HEADERS src/base/base.h)

# An object library: files that only register something by name must not be dropped by the linker. Its files take
# the precompiled header PCH, or base.h's.
function(dravik_library name)
  cmake_parse_arguments(arg "" "PCH" "LINKS" ${ARGN})
  dravik_sources(sources ${arg_UNPARSED_ARGUMENTS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} OBJECT ${sources} ${empty_source})
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
  if(NOT arg_PCH)
    set(arg_PCH dravik_pch)
  endif()
  target_precompile_headers(${name} REUSE_FROM ${arg_PCH})
endfunction()

# A program of the game, with the game's precompiled header.
function(dravik_program name)
  cmake_parse_arguments(arg "" "MAIN" "LINKS" ${ARGN})
  file(GLOB main CONFIGURE_DEPENDS ${arg_MAIN})
  if(main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM dravik_game_pch)
  endif()
endfunction()

function(dravik_check_layers)
  add_custom_target(dravik_layers ALL COMMAND scripts/check-layers WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()
