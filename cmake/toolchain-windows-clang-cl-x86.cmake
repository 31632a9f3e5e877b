# 32-bit Windows (x86) with MSVC's ABI: clang-cl and lld-link over mingw-w64's runtime; programs
# run under wine.
set(GRIDLET_MINGW_TRIPLE i686-w64-mingw32)
set(GRIDLET_MSVC_TARGET i686-pc-windows-msvc)
set(GRIDLET_WINE_NAMES wine)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cl.cmake)
