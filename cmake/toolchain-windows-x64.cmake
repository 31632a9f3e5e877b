# 64-bit Windows (x86-64) with mingw-w64; programs run under wine64.
set(GRIDLET_MINGW_TRIPLE x86_64-w64-mingw32)
set(GRIDLET_WINE_NAMES wine64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
