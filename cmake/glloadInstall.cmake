# Install rules of the loader: the library, its headers, a CMake package (glload::glload and
# glload_add_loader), a pkg-config file and the licence. The headers go to include/glload/ and
# both packages put include/ on the include path, so consumers write #include <glload/gl_loader.h>.
# It names every path from its own place in the tree, so it may be included from any directory
# once the glload target exists; the package files it configures go to glload-package/ in the
# project's build tree.
include(CMakePackageConfigHelpers)
include(${CMAKE_CURRENT_LIST_DIR}/glloadAddLoader.cmake) # the manifest's reader

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH glload_top)
set(glload_core_source_dir ${glload_top}/glload/core)
set(glload_generated_dir ${glload_top}/glload/generated)
set(glload_package_build_dir ${PROJECT_BINARY_DIR}/glload-package)

set(glload_cmake_dir "${CMAKE_INSTALL_LIBDIR}/cmake/glload")
set(glload_pc_dir "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

# The static and the shared library go side by side into one prefix, neither replacing the
# other: each form has its own export file (glloadTargets-static.cmake, -shared.cmake) and
# targets (glload::glload_static and glload::wgl_static; glload::glload and glload::wgl), its own
# pkg-config file (glload-static.pc, glload-shared.pc) and its own file names, and
# glloadTargets.cmake, the same from both, takes in whichever the prefix holds. glload::glload
# (and glload.pc) is the shared library where the prefix has it, else the static one, as the
# linker's -lglload would choose. With MSVC's tools the DLL's import library is glload_dll.lib,
# beside the static glload.lib.
if(BUILD_SHARED_LIBS)
    set(glload_form shared)
    if(MSVC)
        set_target_properties(glload PROPERTIES ARCHIVE_OUTPUT_NAME glload_dll)
    endif()
else()
    set(glload_form static)
    set_target_properties(glload PROPERTIES EXPORT_NAME glload_static)
    if(TARGET glload_wgl)
        set_target_properties(glload_wgl PROPERTIES EXPORT_NAME wgl_static)
    endif()
endif()

install(TARGETS glload EXPORT glloadTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# gl_loader.h declares the loader; gl.h adds the usual command names; gl_introspect.h is the
# command table for tools and tests.
_glload_core_files(${glload_core_source_dir} glload_files)
foreach(header IN LISTS glload_files_HEADERS)
    cmake_path(GET header PARENT_PATH folder)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY include)
    install(FILES ${glload_generated_dir}/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder})
endforeach()
# Built for Windows, the WGL loader of every WGL extension (glload::wgl) and its headers.
if(TARGET glload_wgl)
    install(TARGETS glload_wgl EXPORT glloadTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
    get_target_property(glload_wgl_dir glload_wgl GLLOAD_DIR)
    _glload_core_files(${glload_core_source_dir} glload_wgl_files wgl)
    foreach(header IN LISTS glload_wgl_files_HEADERS)
        cmake_path(GET header PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY include)
        install(FILES ${glload_wgl_dir}/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder})
    endforeach()
endif()
# The licence travels with the library, wherever it is installed or embedded; so does the text
# of the registry's licence, which covers the generated declarations.
install(FILES ${glload_top}/LICENSE ${glload_top}/LICENSES/Apache-2.0.txt
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/glload)

# What glload_add_loader() needs in an installed tree, beside the package files that define it
# (so whatever ships the CMake package ships them too): the generator's modules in generator/,
# and in core/ the loader's core as its manifest lists it, with the templates. glload_add_loader()
# runs the generator through the Python it finds, so it is no program here.
set(glload_generator_dir "${glload_cmake_dir}/generator")
set(glload_core_dir "${glload_cmake_dir}/core")
file(GLOB glload_generator_modules ${glload_top}/generator/*.py)
install(FILES ${glload_generator_modules} DESTINATION ${glload_generator_dir})
install(FILES ${glload_core_source_dir}/files.txt DESTINATION ${glload_core_dir})
set(glload_core_inputs ${glload_files_CORE} ${glload_files_TEMPLATES})
# The other APIs' parts of the core (the window systems', Vulkan's).
foreach(section IN LISTS glload_files_SECTIONS)
    _glload_core_files(${glload_core_source_dir} glload_${section} ${section})
    list(APPEND glload_core_inputs ${glload_${section}_CORE} ${glload_${section}_TEMPLATES})
endforeach()
list(REMOVE_DUPLICATES glload_core_inputs)
foreach(file IN LISTS glload_core_inputs)
    cmake_path(GET file PARENT_PATH folder)
    install(FILES ${glload_core_source_dir}/${file} DESTINATION ${glload_core_dir}/${folder})
endforeach()
# The registries, for machines without Debian's khronos-api (Windows among them).
install(FILES ${glload_top}/registry/gl.xml ${glload_top}/registry/glx.xml ${glload_top}/registry/wgl.xml
    ${glload_top}/registry/egl.xml ${glload_top}/registry/README.md DESTINATION ${glload_cmake_dir}/registry)

install(EXPORT glloadTargets NAMESPACE glload:: DESTINATION ${glload_cmake_dir}
    FILE glloadTargets-${glload_form}.cmake)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/glloadConfig.cmake.in
    ${glload_package_build_dir}/glloadConfig.cmake
    INSTALL_DESTINATION ${glload_cmake_dir}
    PATH_VARS glload_generator_dir glload_core_dir)
write_basic_package_version_file(${glload_package_build_dir}/glloadConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES
    ${glload_package_build_dir}/glloadConfig.cmake
    ${glload_package_build_dir}/glloadConfigVersion.cmake
    ${CMAKE_CURRENT_LIST_DIR}/glloadAddLoader.cmake
    ${CMAKE_CURRENT_LIST_DIR}/glloadTargets.cmake
    DESTINATION ${glload_cmake_dir})

# pkg-config: the prefix is the one the tree is installed to (cmake --install --prefix, or the
# configured one), written in full as the file is installed, so that its paths are normalised and
# pkg-config can drop system directories such as /usr/include. Until then it is a placeholder.
set(GLLOAD_PC_PREFIX "@GLLOAD_PC_PREFIX@")
foreach(kind LIBDIR INCLUDEDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${kind}}")
        set(GLLOAD_PC_${kind} "${CMAKE_INSTALL_${kind}}")
    else()
        set(GLLOAD_PC_${kind} "\${prefix}/${CMAKE_INSTALL_${kind}}")
    endif()
endforeach()
# Only a shared build declares its symbols as imported (which matters on Windows). Each form's
# file names its own library: the shared one as -lglload (-lglload_dll for MSVC's import
# library), the static one by its file name where the linker would take a shared library or an
# import library of the same name first (-l:libglload.a).
set(GLLOAD_PC_DEFINES "")
if(BUILD_SHARED_LIBS)
    set(GLLOAD_PC_DEFINES " -DGLLOAD_SHARED")
    set(GLLOAD_PC_LIBRARY "-lglload")
    if(MSVC)
        set(GLLOAD_PC_LIBRARY "-lglload_dll")
    endif()
    set(GLLOAD_PC_FORM "shared library")
else()
    set(GLLOAD_PC_LIBRARY "-l:${CMAKE_STATIC_LIBRARY_PREFIX}glload${CMAKE_STATIC_LIBRARY_SUFFIX}")
    if(MSVC)
        set(GLLOAD_PC_LIBRARY "-lglload")
    endif()
    set(GLLOAD_PC_FORM "static library")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/glload.pc.in ${glload_package_build_dir}/glload.pc.in
    @ONLY)
set(glload_pc glload-${glload_form}.pc)
install(CODE "
    set(GLLOAD_PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
    cmake_path(NORMAL_PATH GLLOAD_PC_PREFIX)
    string(REGEX REPLACE \"(.)/$\" \"\\\\1\" GLLOAD_PC_PREFIX \"\${GLLOAD_PC_PREFIX}\")
    configure_file(\"${glload_package_build_dir}/glload.pc.in\"
        \"${glload_package_build_dir}/${glload_pc}\" @ONLY)")
install(FILES ${glload_package_build_dir}/${glload_pc} DESTINATION ${glload_pc_dir})
# glload.pc: the shared library's file where the prefix has one, else the static one's.
install(CODE "
    set(pc_dir \"${glload_pc_dir}\")
    if(NOT IS_ABSOLUTE \"\${pc_dir}\")
        set(pc_dir \"\${CMAKE_INSTALL_PREFIX}/\${pc_dir}\")
    endif()
    set(chosen \"\$ENV{DESTDIR}\${pc_dir}/glload-shared.pc\")
    if(NOT EXISTS \"\${chosen}\")
        set(chosen \"\$ENV{DESTDIR}\${pc_dir}/glload-static.pc\")
    endif()
    file(READ \"\${chosen}\" text)
    string(REPLACE \"Name: glload-shared\" \"Name: glload\" text \"\${text}\")
    string(REPLACE \"Name: glload-static\" \"Name: glload\" text \"\${text}\")
    file(WRITE \"${glload_package_build_dir}/glload.pc\" \"\${text}\")
    file(INSTALL DESTINATION \"\${pc_dir}\" TYPE FILE FILES \"${glload_package_build_dir}/glload.pc\")")
