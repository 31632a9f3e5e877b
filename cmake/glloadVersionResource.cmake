# glload_add_version_resource(<shared library target>): the DLL's version resource, made from
# the project's version, compiled by the toolchain's resource compiler (windres, llvm-rc).
include_guard(GLOBAL)
enable_language(RC)

function(glload_add_version_resource target)
    set(GLLOAD_DLL_NAME "${CMAKE_SHARED_LIBRARY_PREFIX}glload${CMAKE_SHARED_LIBRARY_SUFFIX}")
    set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/glload.rc.in ${resource} @ONLY)
    target_sources(${target} PRIVATE ${resource})
endfunction()
