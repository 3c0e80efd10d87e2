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
# DRAVIK_PCH_CODE compiles the inline functions and templates of a precompiled header once, into an object of its own
# that every program linking the header's users takes in, instead of again in each file that includes it; those files
# then emit only their own code. An optimising build would lose the inlining of that code, so the dev preset alone
# sets it.
option(DRAVIK_PCH_CODE "Compile a precompiled header's inline code once" OFF)
set(pch_code_flags ${CMAKE_CXX_FLAGS})
separate_arguments(pch_code_flags UNIX_COMMAND "${pch_code_flags}")
# The object holds every inline function of its headers, used or not. One of the standard library's calls a private
# member that the library's shared object does not export, and two of the test library's print the UTF-8 texts that
# its archive, built for an older standard, has no functions for: their references are made weak, as nothing calls them.
set(pch_code_unexported
    _ZNSt10filesystem7__cxx114path5_List4typeENS1_5_TypeE _ZN7testing8internal7PrintToEPKDuPSo
    _ZN7testing8internal15PrintU8StringToERKNSt7__cxx1112basic_stringIDuSt11char_traitsIDuESaIDuEEEPSo)
list(TRANSFORM pch_code_unexported PREPEND --weaken-symbol=)

# The object of TARGET's precompiled header's code, once TARGET builds its header with it; LINKER the target that takes
# it into every program that links it, or TARGET itself, a program that builds its own header.
function(dravik_pch_code target linker)
  if(NOT DRAVIK_PCH_CODE)
    return()
  endif()
  set(folder ${PROJECT_BINARY_DIR}/CMakeFiles/${target}.dir)
  # Only the header's own compile takes the flag, so that the target's files compile as before.
  set_source_files_properties(${folder}/cmake_pch.hxx.cxx TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS
                                                                                         -fpch-codegen)
  get_directory_property(options COMPILE_OPTIONS)
  list(FILTER options EXCLUDE REGEX "^SHELL:")
  add_custom_command(
    OUTPUT ${folder}/cmake_pch_code.o
    COMMAND ${CMAKE_CXX_COMPILER} ${pch_code_flags} ${options} -c ${folder}/cmake_pch.hxx.pch -o
            ${folder}/cmake_pch_code.o
    COMMAND ${CMAKE_OBJCOPY} ${pch_code_unexported} ${folder}/cmake_pch_code.o
    DEPENDS ${folder}/cmake_pch.hxx.pch
    COMMENT "Compiling the code of ${target}'s precompiled header")
  add_custom_target(${target}_code DEPENDS ${folder}/cmake_pch_code.o)
  # A link takes the object by its path, so only the links wait for it: the files that include the header compile
  # beside it, and a program that builds its own header can take it too.
  if(linker STREQUAL target)
    target_link_libraries(${target} PRIVATE ${folder}/cmake_pch_code.o)
  else()
    target_link_libraries(${linker} INTERFACE ${folder}/cmake_pch_code.o)
  endif()
endfunction()

# A precompiled header built once for the targets that name it, with the include paths of what it LINKS.
function(dravik_precompiled name)
  cmake_parse_arguments(arg "" "" "HEADERS;LINKS" ${ARGN})
  add_library(${name} OBJECT ${empty_source})
  target_link_libraries(${name} PRIVATE ${arg_LINKS})
  target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

dravik_precompiled(dravik_pch HEADERS src/base/base.h)

# DRAVIK_UNITY_BATCH, where set, compiles a target's files in batches of at most that many files of one folder, each
# batch as one file that includes them, so that the headers and templates that a folder's files share are compiled
# once for the batch. The files of a folder are split into batches of about equal size; a file alone in its folder, or
# one marked SKIP_UNITY_BUILD_INCLUSION, compiles on its own. A batch compiles whole when one of its files changes, and
# a file added to a folder moves only that folder's batches. The files of a batch share their file-local names, so two
# files of one folder never both define the same one.
set(DRAVIK_UNITY_BATCH 0 CACHE STRING "Compile each folder's files in batches of this many (0: each file alone)")
function(dravik_unity target)
  if(NOT DRAVIK_UNITY_BATCH)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  set(folders)
  foreach(source IN LISTS sources)
    get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
    if(NOT skip)
      cmake_path(GET source PARENT_PATH folder)
      string(MAKE_C_IDENTIFIER "${folder}" key)
      list(APPEND folders ${key})
      list(APPEND "files_${key}" ${source})
      set("folder_${key}" ${folder})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(key IN LISTS folders)
    list(LENGTH "files_${key}" count)
    if(count LESS 2)
      continue()
    endif()
    math(EXPR batches "(${count} + ${DRAVIK_UNITY_BATCH} - 1) / ${DRAVIK_UNITY_BATCH}")
    # The batch's name gives its folder with "-" for "/", which the packer's list of objects reads.
    string(REPLACE "/" "-" name "${folder_${key}}")
    set(index 0)
    foreach(source IN LISTS "files_${key}")
      math(EXPR batch "${index} * ${batches} / ${count}")
      set_property(SOURCE ${source} PROPERTY UNITY_GROUP "${name}_${batch}")
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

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
  dravik_unity(${name})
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
