# The DLL's version resource, as Windows reads it, says the project's version.
add_executable(loader_dll_version dll_version.c)
target_link_libraries(loader_dll_version PRIVATE version)
add_dependencies(loader_dll_version wine_prefix)
add_test(NAME loader.dll_version_resource
    COMMAND ${GRIDLET_WINE_RUN} ${GRIDLET_WINE_PREFIX} ${CMAKE_CROSSCOMPILING_EMULATOR}
        $<TARGET_FILE:loader_dll_version> $<TARGET_FILE:glload_dll> ${PROJECT_VERSION})
set_tests_properties(loader.dll_version_resource PROPERTIES
    TIMEOUT 120 FIXTURES_REQUIRED ${GRIDLET_WINE_FIXTURE})
