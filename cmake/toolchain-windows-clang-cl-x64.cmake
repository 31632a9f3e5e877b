# 64-bit Windows (x86-64) with MSVC's ABI: clang-cl and lld-link over mingw-w64's runtime;
# programs run under wine64.
set(GRIDLET_MINGW_TRIPLE x86_64-w64-mingw32)
set(GRIDLET_MSVC_TARGET x86_64-pc-windows-msvc)
set(GRIDLET_WINE_NAMES wine64)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cl.cmake)
