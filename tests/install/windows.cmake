# Built for Windows: this tree's static library, the DLL of docs/windows.md's one-line build, and
# one prefix that holds both. Each installed, checked file by file and used by a Win32 program in
# C (wgl_consumer) through find_package with only CMAKE_PREFIX_PATH and through pkg-config with
# the C compiler alone, and by the WGL example built from the package alone; each program runs
# under Wine and must read its clear colour back.

# The consumers build with this build's toolchain; with MSVC's (clang-cl), the files have its
# names (glload.lib, glload.dll with glload_dll.lib), and pkg-config's flags, which are GCC's,
# are checked by the files they name rather than built with.
set(abi gnu)
set(kind "")
set(hows cmake pkgconfig)
if(MSVC)
    set(abi msvc)
    set(kind clang-cl-)
    set(hows cmake)
endif()
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(toolchain ${PROJECT_SOURCE_DIR}/cmake/toolchain-windows-${kind}x64.cmake)
else()
    set(toolchain ${PROJECT_SOURCE_DIR}/cmake/toolchain-windows-${kind}x86.cmake)
endif()
set(source ${CMAKE_CURRENT_SOURCE_DIR}/wgl_consumer)
set(example ${PROJECT_SOURCE_DIR}/examples/wgl_core_context.c)
set(run_example sh ${PROJECT_SOURCE_DIR}/tests/window_systems/run_example.sh
    "OpenGL [34]\\.[0-9]+: .*, core profile" "cleared to (63|64|65) (127|128|129) (190|191|192) 255"
    -- ${GRIDLET_WINE_ON_XVFB})

# install.windows_<name>_build, once the fixture <installed> is set up, then
# install.windows_<name>_run under Wine.
function(windows_consumer name installed)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "BUILD;RUN")
    add_test(NAME install.windows_${name}_build COMMAND ${arg_BUILD})
    set_tests_properties(install.windows_${name}_build PROPERTIES
        FIXTURES_REQUIRED ${installed} FIXTURES_SETUP windows_${name})
    add_test(NAME install.windows_${name}_run COMMAND ${arg_RUN})
    set_tests_properties(install.windows_${name}_run PROPERTIES
        FIXTURES_REQUIRED "windows_${name};${GRIDLET_WINE_FIXTURE}")
endfunction()

add_test(NAME install.windows_static_tree
    COMMAND ${consumer} install ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/static $<CONFIG>)
add_test(NAME install.windows_dll_tree
    COMMAND ${consumer} windows-dll-tree ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/dll-build
        ${CMAKE_CURRENT_BINARY_DIR}/dll ${toolchain})
foreach(form static dll)
    set(prefix ${CMAKE_CURRENT_BINARY_DIR}/${form})
    set(shared 0)
    if(form STREQUAL "dll")
        set(shared 1)
    endif()
    set_tests_properties(install.windows_${form}_tree PROPERTIES
        FIXTURES_SETUP windows_${form}_installed)
    add_test(NAME install.windows_${form}_layout
        COMMAND ${consumer} windows-layout ${prefix} ${shared} ${abi})
    set_tests_properties(install.windows_${form}_layout PROPERTIES
        FIXTURES_REQUIRED windows_${form}_installed)
    windows_consumer(${form}_cmake windows_${form}_installed
        BUILD ${consumer} windows-cmake-consumer ${source} ${prefix}-cmake ${prefix} ${toolchain}
        RUN ${consumer} run ${GRIDLET_WINE_ON_XVFB} ${prefix}-cmake/wgl_consumer.exe)
    if("pkgconfig" IN_LIST hows)
        windows_consumer(${form}_pkgconfig windows_${form}_installed
            BUILD ${consumer} windows-pkgconfig-consumer ${source} ${prefix}-pkgconfig ${prefix}
                ${CMAKE_C_COMPILER}
            RUN ${consumer} run ${GRIDLET_WINE_ON_XVFB} ${prefix}-pkgconfig/wgl_consumer.exe)
    endif()
    # The installed WGL loader makes a 3.3 core context: glload's WGL example, built from each
    # package alone.
    windows_consumer(${form}_wgl windows_${form}_installed
        BUILD ${consumer} windows-wgl-package ${CMAKE_CURRENT_SOURCE_DIR}/wgl_package ${example}
            ${prefix}-wgl ${prefix} ${toolchain}
        RUN ${run_example} ${prefix}-wgl/wgl_core_context.exe)
endforeach()

# One prefix that holds both forms: the DLL installed, then the static library. Each is used
# from there by its own names, through CMake and pkg-config, and run.
set(both ${CMAKE_CURRENT_BINARY_DIR}/both)
add_test(NAME install.windows_both_tree
    COMMAND ${consumer} windows-both-tree ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/dll-build
        ${both} $<CONFIG>)
set_tests_properties(install.windows_both_tree PROPERTIES
    FIXTURES_REQUIRED windows_dll_installed FIXTURES_SETUP windows_both_installed)
add_test(NAME install.windows_both_layout COMMAND ${consumer} windows-both-layout ${both} ${abi})
set_tests_properties(install.windows_both_layout PROPERTIES FIXTURES_REQUIRED windows_both_installed)
foreach(form static dll)
    set(which "")
    set(package glload)
    if(form STREQUAL "static")
        set(which static)
        set(package glload-static)
    endif()
    windows_consumer(both_${form}_wgl windows_both_installed
        BUILD ${consumer} windows-wgl-package ${CMAKE_CURRENT_SOURCE_DIR}/wgl_package ${example}
            ${both}-${form}-wgl ${both} ${toolchain} ${which}
        RUN ${run_example} ${both}-${form}-wgl/wgl_core_context.exe)
    if("pkgconfig" IN_LIST hows)
        windows_consumer(both_${form}_pkgconfig windows_both_installed
            BUILD ${consumer} windows-pkgconfig-consumer ${source} ${both}-${form}-pkgconfig ${both}
                ${CMAKE_C_COMPILER} ${package}
            RUN ${consumer} run ${GRIDLET_WINE_ON_XVFB} ${both}-${form}-pkgconfig/wgl_consumer.exe)
    endif()
endforeach()

get_directory_property(install_tests TESTS)
set_tests_properties(${install_tests} PROPERTIES TIMEOUT 120)
