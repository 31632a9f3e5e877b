# Cross-compiling for Windows with Debian's mingw-w64 (posix thread model), the programs run
# under Wine. Included by the toolchain files of the two targets after they set
# GRIDLET_MINGW_TRIPLE (x86_64-w64-mingw32, i686-w64-mingw32) and GRIDLET_WINE_NAMES.
set(CMAKE_SYSTEM_NAME Windows)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR "${GRIDLET_MINGW_TRIPLE}")

set(CMAKE_C_COMPILER ${GRIDLET_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GRIDLET_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${GRIDLET_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${GRIDLET_MINGW_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${GRIDLET_MINGW_TRIPLE}-ranlib CACHE FILEPATH "")
set(CMAKE_OBJDUMP ${GRIDLET_MINGW_TRIPLE}-objdump CACHE FILEPATH "")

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

# The compiler's runtime (libgcc, libstdc++, winpthread) linked in, so that programs and DLLs
# run without mingw's DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)

# Debian keeps wine64 out of PATH, in /usr/lib/wine.
find_program(GRIDLET_WINE NAMES ${GRIDLET_WINE_NAMES} PATHS /usr/lib/wine
    DOC "Wine loader that runs the programs of this build")
if(GRIDLET_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${GRIDLET_WINE})
endif()
