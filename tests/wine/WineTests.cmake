# The Windows build's test harness: GoogleTest built with the cross compiler, one Wine prefix
# per build tree, and gridlet_wine_tests() to run a test program's cases under Wine.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(FATAL_ERROR "The Windows tests run under Wine, which was not found "
        "(tools/install-deps installs it); or configure with -DGRIDLET_BUILD_TESTS=OFF")
endif()
if(BUILD_SHARED_LIBS)
    message(FATAL_ERROR "The Windows tests build the DLL beside the static library: "
        "configure them with BUILD_SHARED_LIBS off")
endif()
find_program(GRIDLET_XVFB Xvfb REQUIRED)
find_program(GRIDLET_WINESERVER wineserver REQUIRED)

# GoogleTest needs a C++ runtime, which MSVC's ABI does not have here: those builds' tests are C
# programs and scripts.
if(NOT MSVC)
# Debian packages GoogleTest for this target only as source.
set(GRIDLET_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH
    "GoogleTest's source tree, built with the cross compiler")
if(NOT EXISTS ${GRIDLET_GTEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest source in ${GRIDLET_GTEST_SOURCE_DIR} "
        "(Debian package googletest; tools/install-deps installs it)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "Build GoogleMock")
set(INSTALL_GTEST OFF CACHE BOOL "Install GoogleTest")
add_subdirectory(${GRIDLET_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# Its code, its warnings: ours stay on for our code.
target_compile_options(gtest PRIVATE -w)
target_compile_options(gtest_main PRIVATE -w)
include(GoogleTest)
endif()

# The prefix is made once per build tree, before the first test program is built: listing a
# program's cases already runs it.
set(GRIDLET_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/wine-run)
set(GRIDLET_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(arch win64)
else()
    set(arch win32)
endif()
add_custom_command(OUTPUT ${GRIDLET_WINE_PREFIX}/system.reg
    COMMAND ${GRIDLET_WINE_RUN} --boot ${GRIDLET_WINE_PREFIX} ${CMAKE_CROSSCOMPILING_EMULATOR} ${arch}
    COMMENT "Creating the Wine prefix of this build tree"
    VERBATIM)
add_custom_target(wine_prefix DEPENDS ${GRIDLET_WINE_PREFIX}/system.reg)

# A test run keeps one wineserver for the prefix from its first Wine test to its last, so that no
# program meets a server on its way out. Every test that runs Wine requires the fixture
# (GRIDLET_WINE_FIXTURE in its FIXTURES_REQUIRED).
set(GRIDLET_WINE_FIXTURE wine_server)
add_test(NAME wine.server_start
    COMMAND ${GRIDLET_WINE_RUN} --serve ${GRIDLET_WINE_PREFIX} ${CMAKE_CROSSCOMPILING_EMULATOR})
add_test(NAME wine.server_end
    COMMAND ${GRIDLET_WINE_RUN} --end ${GRIDLET_WINE_PREFIX} ${CMAKE_CROSSCOMPILING_EMULATOR})
set_tests_properties(wine.server_start PROPERTIES
    FIXTURES_SETUP ${GRIDLET_WINE_FIXTURE} LABELS wine TIMEOUT 60)
set_tests_properties(wine.server_end PROPERTIES
    FIXTURES_CLEANUP ${GRIDLET_WINE_FIXTURE} LABELS wine TIMEOUT 60)

# A program with windows runs on an X server of its own and, through own_desktop, on a desktop
# of its own: GRIDLET_WINE_ON_XVFB, then the program and its arguments.
add_executable(wine_own_desktop ${CMAKE_CURRENT_LIST_DIR}/own_desktop.c)
set_target_properties(wine_own_desktop PROPERTIES
    OUTPUT_NAME own_desktop RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/wine)
set(GRIDLET_WINE_ON_XVFB ${GRIDLET_WINE_RUN} --xvfb ${GRIDLET_WINE_PREFIX}
    ${CMAKE_CROSSCOMPILING_EMULATOR} ${CMAKE_BINARY_DIR}/tests/wine/own_desktop.exe)

# Every case of the test program target, as a test of its own run under Wine in the test run's
# server; with XVFB, each on an X server and a desktop of its own.
function(gridlet_wine_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "XVFB" "TEST_PREFIX" "")
    if(arg_XVFB)
        set(run ${GRIDLET_WINE_ON_XVFB})
        add_dependencies(${target} wine_own_desktop)
    else()
        set(run ${GRIDLET_WINE_RUN} ${GRIDLET_WINE_PREFIX} ${CMAKE_CROSSCOMPILING_EMULATOR})
    endif()
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${run}")
    add_dependencies(${target} wine_prefix)
    set(prefix)
    if(arg_TEST_PREFIX)
        set(prefix TEST_PREFIX ${arg_TEST_PREFIX}.)
    endif()
    # Wine's first start in a prefix takes a few seconds; the timeouts only stop a hang.
    gtest_discover_tests(${target} ${prefix} DISCOVERY_TIMEOUT 120
        PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED ${GRIDLET_WINE_FIXTURE})
endfunction()
