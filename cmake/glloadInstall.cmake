# Install rules of the loader: the library, its headers, a CMake package (glload::glload and
# glload_add_loader), a pkg-config file and the licence. The headers go to include/glload/ and
# both packages put include/ on the include path, so consumers write #include <glload/gl_loader.h>.
include(CMakePackageConfigHelpers)

set(glload_cmake_dir "${CMAKE_INSTALL_LIBDIR}/cmake/glload")
set(glload_pc_dir "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

install(TARGETS glload EXPORT glloadTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# gl_loader.h declares the loader; gl.h adds the usual command names; gl_introspect.h is the
# command table for tools and tests.
install(FILES
    ${CMAKE_CURRENT_SOURCE_DIR}/include/glload/gl_loader.h
    ${CMAKE_CURRENT_SOURCE_DIR}/include/glload/gl.h
    ${CMAKE_CURRENT_SOURCE_DIR}/include/glload/gl_introspect.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/glload)
# The licence travels with the library, wherever it is installed or embedded; so does the text
# of the registry's licence, which covers the generated declarations.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/Apache-2.0.txt
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/glload)

# What glload_add_loader() needs in an installed tree: the generator with the core and the
# headers' frames that it copies, laid out as in the source tree, beside the package files that
# define the function (so whatever ships the CMake package ships them too).
# glload_add_loader() runs the generator through the Python it finds, so it is no program here.
set(glload_generator_dir "${glload_cmake_dir}/generator")
install(FILES ${PROJECT_SOURCE_DIR}/tools/gen_glload.py DESTINATION ${glload_generator_dir}/tools)
install(FILES
    ${CMAKE_CURRENT_SOURCE_DIR}/gl_loader.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/gl_selection.h
    ${CMAKE_CURRENT_SOURCE_DIR}/gl_heap.h
    ${CMAKE_CURRENT_SOURCE_DIR}/gl_wgl.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/gl_wgl.h
    DESTINATION ${glload_generator_dir}/glload)
install(FILES
    ${CMAKE_CURRENT_SOURCE_DIR}/include/glload/gl_loader.h
    ${CMAKE_CURRENT_SOURCE_DIR}/include/glload/gl_introspect.h
    DESTINATION ${glload_generator_dir}/glload/include/glload)

install(EXPORT glloadTargets NAMESPACE glload:: DESTINATION ${glload_cmake_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/glloadConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/glloadConfig.cmake
    INSTALL_DESTINATION ${glload_cmake_dir}
    PATH_VARS glload_generator_dir)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/glloadConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES
    ${CMAKE_CURRENT_BINARY_DIR}/glloadConfig.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/glloadConfigVersion.cmake
    ${PROJECT_SOURCE_DIR}/cmake/glloadAddLoader.cmake
    DESTINATION ${glload_cmake_dir})

# pkg-config: paths relative to ${pcfiledir} keep the file right for any --prefix given to
# cmake --install; an absolute directory setting is written as it stands.
if(IS_ABSOLUTE "${glload_pc_dir}")
    set(GLLOAD_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
    file(RELATIVE_PATH glload_pc_up "/${glload_pc_dir}" "/")
    string(REGEX REPLACE "/$" "" glload_pc_up "${glload_pc_up}")
    set(GLLOAD_PC_PREFIX "\${pcfiledir}/${glload_pc_up}")
endif()
foreach(kind LIBDIR INCLUDEDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${kind}}")
        set(GLLOAD_PC_${kind} "${CMAKE_INSTALL_${kind}}")
    else()
        set(GLLOAD_PC_${kind} "\${prefix}/${CMAKE_INSTALL_${kind}}")
    endif()
endforeach()
# Only a shared build declares its symbols as imported (which matters on Windows).
set(GLLOAD_PC_DEFINES "")
if(BUILD_SHARED_LIBS)
    set(GLLOAD_PC_DEFINES " -DGLLOAD_SHARED")
endif()
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/glload.pc.in ${CMAKE_CURRENT_BINARY_DIR}/glload.pc
    @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/glload.pc DESTINATION ${glload_pc_dir})
