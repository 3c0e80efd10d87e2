set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# Exported symbols put function names into the stack traces of logged errors.
set(CMAKE_ENABLE_EXPORTS ON)

add_compile_options(
  -fwrapv -ffp-contract=off -fPIE -pthread "SHELL:-Xclang -fno-pch-timestamp"
  -fno-c++-static-destructors  # Registries live for the whole process, so the order at exit cannot matter.
  -Wall -Wextra -Werror
  -Wno-unused-parameter -Wno-missing-field-initializers -Wno-sign-compare
  -Wno-invalid-offsetof  # Field tables take offsets in classes with virtual functions.
)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold)
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
