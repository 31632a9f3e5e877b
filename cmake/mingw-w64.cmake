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

include(${CMAKE_CURRENT_LIST_DIR}/windows-target.cmake)

# The compiler's runtime (libgcc, libstdc++, winpthread) linked in, so that programs and DLLs
# run without mingw's DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
