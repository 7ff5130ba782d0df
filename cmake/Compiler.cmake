set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# Paths are hashed relative to the checkout, so that every clone shares one cache.
find_program(VELVANE_CCACHE ccache)
if(VELVANE_CCACHE AND NOT MSVC)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        "${CMAKE_COMMAND}" -E env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${VELVANE_CCACHE}")
endif()

set(VELVANE_SANITIZERS "" CACHE STRING "What to pass to -fsanitize, if anything")
if(VELVANE_SANITIZERS)
    add_compile_options(-fsanitize=${VELVANE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VELVANE_SANITIZERS})
endif()

# Every target of our own links this privately; JUCE's sources are not held to it.
add_library(velvane_warnings INTERFACE)
if(MSVC)
    target_compile_options(velvane_warnings INTERFACE /W4 /utf-8)
else()
    target_compile_options(velvane_warnings INTERFACE -Wall -Wextra -Werror)
endif()
