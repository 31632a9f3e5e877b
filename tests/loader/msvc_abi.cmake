# The loader's tests in the MSVC-ABI builds (clang-cl), which have no C++ runtime for GoogleTest:
# the DLL's version resource, and only the gl_ interface leaving the DLL.
include(dll_version.cmake)
add_test(NAME loader.dll_exports_only_the_gl_interface
    COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DDLL=$<TARGET_FILE:glload_dll>
            -P ${CMAKE_CURRENT_SOURCE_DIR}/dll_exports.cmake)
