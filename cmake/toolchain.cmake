# Language level, warnings, sanitizers and where the results land.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The build tree has the shape of an installation, so a program finds its assets the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(GRAVELARK_BAKED_DIR ${CMAKE_BINARY_DIR}/share/gravelark)

# Only the fuzzers are built with clang, which also warns about GCC's standard library.
add_compile_options(-Wall -Wextra $<$<CXX_COMPILER_ID:GNU>:-Werror> -Wno-missing-field-initializers)
# GCC 12 reports an overlap that cannot happen in "text" + std::string.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

set(GRAVELARK_SANITIZERS "" CACHE STRING "The value of -fsanitize, or empty")
if(GRAVELARK_SANITIZERS)
    add_compile_options(-fsanitize=${GRAVELARK_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${GRAVELARK_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With a base directory, checkouts in different places share their cached objects.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
