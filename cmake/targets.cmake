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

# The object of TARGET's precompiled header's code, compiled as soon as TARGET's header is: RESULT names it for the
# programs that link the header's users. It is the compile of an object library of its own, whose launcher
# (pch_code.sh) compiles the header into the compile's object: ninja starts the steps that are ready in the order of its
# manifest, which follows the order in which the targets are defined, while CMake writes every custom command at the
# manifest's end, where the step would wait for every compile. So it is called before the header's users are defined,
# and only the links wait for it.
function(dravik_pch_code target result)
  set(${result} "" PARENT_SCOPE)
  if(NOT DRAVIK_PCH_CODE)
    return()
  endif()
  set(folder ${PROJECT_BINARY_DIR}/CMakeFiles/${target}.dir)
  # Only the header's own compile takes the flag, so that the target's files compile as before.
  set_source_files_properties(${folder}/cmake_pch.hxx.cxx PROPERTIES COMPILE_OPTIONS -fpch-codegen)
  get_directory_property(options COMPILE_OPTIONS)
  list(FILTER options EXCLUDE REGEX "^SHELL:")
  set(source ${PROJECT_BINARY_DIR}/${target}_code.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "")
  set(launcher ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pch_code.sh)
  add_library(${target}_code OBJECT ${source})
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${folder}/cmake_pch.hxx.pch;${launcher}")
  set_target_properties(
    ${target}_code PROPERTIES CXX_COMPILER_LAUNCHER
                              "${launcher};${folder}/cmake_pch.hxx.pch;${CMAKE_OBJCOPY};${pch_code_unexported};--;${pch_code_flags};${options};--")
  set(${result} $<TARGET_OBJECTS:${target}_code> PARENT_SCOPE)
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
# once for the batch. DRAVIK_UNITY_KB, where set, also holds a batch to about that many kilobytes of source: a folder
# of long files (the play tests') takes more batches, since a batch's compile grows with its source, and the heaviest
# batch is the last step of a rebuild that touches it. The files of a folder are split into batches of about equal
# count; a file alone in its folder, or one marked SKIP_UNITY_BUILD_INCLUSION, compiles on its own. A batch compiles
# whole when one of its files changes, and a file added to a folder moves only that folder's batches (as does a
# folder's source passing a multiple of DRAVIK_UNITY_KB, at the next configure). The files of a batch share their
# file-local names, so two files of one folder never both define the same one.
set(DRAVIK_UNITY_BATCH 0 CACHE STRING "Compile each folder's files in batches of this many (0: each file alone)")
set(DRAVIK_UNITY_KB 0 CACHE STRING "Hold each batch to about this many kilobytes of source (0: no bound)")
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
      if(DRAVIK_UNITY_KB)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE path)
        file(SIZE ${path} size)
        if(NOT DEFINED "bytes_${key}")
          set("bytes_${key}" 0)
        endif()
        math(EXPR "bytes_${key}" "${bytes_${key}} + ${size}")
      endif()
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
    if(DRAVIK_UNITY_KB)
      math(EXPR by_size "(${bytes_${key}} + ${DRAVIK_UNITY_KB} * 1000 - 1) / (${DRAVIK_UNITY_KB} * 1000)")
      if(by_size GREATER batches)
        set(batches ${by_size})
      endif()
      if(batches GREATER count)
        set(batches ${count})
      endif()
    endif()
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
