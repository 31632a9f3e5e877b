# 32-bit Windows (x86) with mingw-w64; programs run under wine.
set(GRIDLET_MINGW_TRIPLE i686-w64-mingw32)
set(GRIDLET_WINE_NAMES wine)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
