# glload-info.exe against the witness wgl_probe.exe, each kind of context on an X server and a
# Wine desktop of its own, in text and --json form; and what Windows builds refuse.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_executable(glload_info_wgl_probe wgl_probe.c)
target_link_libraries(glload_info_wgl_probe PRIVATE opengl32 gdi32 user32)
add_dependencies(glload_info_wgl_probe wine_prefix wine_own_desktop)
add_dependencies(glload-info wine_prefix wine_own_desktop)
set(check ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/check_info_wgl.py)
set(tests glload-info.cli)
add_test(NAME glload-info.cli
    COMMAND ${check} cli --info $<TARGET_FILE:glload-info> -- ${GRIDLET_WINE_ON_XVFB})
foreach(case default core_3_3)
    add_test(NAME glload-info.context_${case}
        COMMAND ${check} context ${case} --info $<TARGET_FILE:glload-info>
            --probe $<TARGET_FILE:glload_info_wgl_probe> -- ${GRIDLET_WINE_ON_XVFB})
    list(APPEND tests glload-info.context_${case})
endforeach()
set_tests_properties(${tests} PROPERTIES TIMEOUT 300 FIXTURES_REQUIRED ${GRIDLET_WINE_FIXTURE})
