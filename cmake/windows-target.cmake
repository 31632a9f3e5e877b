# What the Windows toolchain files share, included by mingw-w64.cmake and clang-cl.cmake once
# GRIDLET_MINGW_TRIPLE and GRIDLET_WINE_NAMES are set.

# Libraries, headers and packages of the target only, never the build machine's own: those
# under mingw-w64's root, under any root given in CMAKE_FIND_ROOT_PATH, and in the prefixes given
# in CMAKE_PREFIX_PATH (on the command line or in the environment), which CMake searches as they
# stand because they are roots too. Programs are the build machine's. A mode given on the
# command line stays.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${GRIDLET_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
if(DEFINED ENV{CMAKE_PREFIX_PATH})
    cmake_path(CONVERT "$ENV{CMAKE_PREFIX_PATH}" TO_CMAKE_PATH_LIST environment_prefixes)
    list(APPEND CMAKE_FIND_ROOT_PATH ${environment_prefixes})
endif()
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
foreach(kind_mode PROGRAM:NEVER LIBRARY:ONLY INCLUDE:ONLY PACKAGE:ONLY)
    string(REPLACE ":" ";" kind_mode ${kind_mode})
    list(GET kind_mode 0 kind)
    list(GET kind_mode 1 mode)
    if(NOT DEFINED CMAKE_FIND_ROOT_PATH_MODE_${kind})
        set(CMAKE_FIND_ROOT_PATH_MODE_${kind} ${mode})
    endif()
endforeach()

# Debian keeps wine64 out of PATH, in /usr/lib/wine.
find_program(GRIDLET_WINE NAMES ${GRIDLET_WINE_NAMES} PATHS /usr/lib/wine
    DOC "Wine loader that runs the programs of this build")
if(GRIDLET_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${GRIDLET_WINE})
endif()
