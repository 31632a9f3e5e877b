# WGL, in the Windows builds: the loader's tests' WGL selection (loader_wgl, which their windows
# make their core contexts with) loaded on Wine's WGL, Mesa's driver on an X server of the test's
# own, and checked against the driver's own extension string and addresses; its slot types
# checked against mingw-w64's <windows.h> and GL/wglext.h; the example built and run.
add_executable(window_systems_wgl_test wgl_wine_test.cpp driver_report.cpp)
target_link_libraries(window_systems_wgl_test PRIVATE glload loader_wgl_window GTest::gtest_main)
gridlet_wine_tests(window_systems_wgl_test XVFB TEST_PREFIX window_systems.wgl)

get_target_property(generated loader_wgl GLLOAD_DIR)
add_test(NAME window_systems.wgl.slot_types
    COMMAND ${check_types} --api wgl --include ${generated}/include
        --include ${PROJECT_SOURCE_DIR}/glload/generated/include
        --prologue "#define WGL_WGLEXT_PROTOTYPES 1\n#include <windows.h>\n#include <GL/gl.h>"
        --witness wingdi.h --witness GL/wglext.h)
add_test(NAME window_systems.wgl.names COMMAND ${check_names} ${generated} wgl)

# The example: WGL 1.0 with the extensions it needs, a 3.3 core context, its pixel read back,
# and the swap interval that Wine offers.
add_subdirectory(${PROJECT_SOURCE_DIR}/examples examples)
add_dependencies(wgl_core_context wine_prefix)
add_test(NAME window_systems.example.wgl_core_context
    COMMAND ${run_example}
        "WGL 1\\.0: WGL_ARB_pixel_format=1 WGL_ARB_create_context=1 WGL_ARB_create_context_profile=1 WGL_EXT_swap_control=1"
        "OpenGL [34]\\.[0-9]+: .*, core profile" ${cleared} "swap interval 1 through wglSwapIntervalEXT"
        -- ${GRIDLET_WINE_ON_XVFB} $<TARGET_FILE:wgl_core_context>)
set_tests_properties(window_systems.example.wgl_core_context PROPERTIES TIMEOUT 120
    FIXTURES_REQUIRED ${GRIDLET_WINE_FIXTURE})
