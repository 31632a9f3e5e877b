# glload_add_loader(<target> API gl|gles2 VERSION <M.m> [PROFILE core|compatibility]
#                   [EXTENSIONS <GL_name>...])
#
# Generates, at build time, a glload loader for that selection of OpenGL or OpenGL ES and builds
# it as the static library <target>. Code linked with it includes <glload/gl_loader.h> (the
# slots gl_slot_glX and flags gl_has_M_m, gl_has_<extension>), <glload/gl.h> (the usual names)
# and, for tools, <glload/gl_introspect.h>, all of that selection. OpenGL defaults to the
# compatibility profile; extensions are detected and loaded in the order given. The target's
# property GLLOAD_DIR names the directory of the generated files (headers under include/).
#
# Needs Python 3 and the Khronos registry gl.xml: GLLOAD_REGISTRY, by default Debian's
# khronos-api at /usr/share/khronos-api/gl.xml. Neither is looked for unless this is called.
#
# Whoever includes this file first sets the global property GLLOAD_GENERATOR to gen_glload.py:
# generator/gen_glload.py in the source tree, generator/tools/gen_glload.py in an installed
# package. Either way the glload/ sources it copies are beside the script's folder.
include_guard(GLOBAL)

set(GLLOAD_REGISTRY "/usr/share/khronos-api/gl.xml" CACHE FILEPATH
    "The Khronos OpenGL registry (gl.xml) that glload_add_loader generates loaders from")

function(glload_add_loader target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "API;VERSION;PROFILE" "EXTENSIONS")
    set(usage "glload_add_loader(<target> API gl|gles2 VERSION M.m [PROFILE core|compatibility] [EXTENSIONS ...])")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "glload_add_loader: unexpected ${arg_UNPARSED_ARGUMENTS}; ${usage}")
    endif()
    if(NOT arg_API MATCHES "^(gl|gles2)$" OR NOT arg_VERSION MATCHES "^[0-9]+\\.[0-9]+$")
        message(FATAL_ERROR "glload_add_loader: API gl or gles2 and VERSION M.m are needed; ${usage}")
    endif()
    if(DEFINED arg_PROFILE AND NOT arg_PROFILE MATCHES "^(core|compatibility)$")
        message(FATAL_ERROR "glload_add_loader: PROFILE is core or compatibility, not '${arg_PROFILE}'")
    endif()
    if(NOT CMAKE_CXX_COMPILER_LOADED)
        message(FATAL_ERROR "glload_add_loader: the loader is C++; enable CXX in project() first")
    endif()
    get_property(generator GLOBAL PROPERTY GLLOAD_GENERATOR)
    if(NOT EXISTS "${generator}")
        message(FATAL_ERROR "glload_add_loader: the generator is missing: ${generator}")
    endif()
    cmake_path(GET generator PARENT_PATH root)
    cmake_path(GET root PARENT_PATH root)
    if(NOT EXISTS "${GLLOAD_REGISTRY}")
        message(FATAL_ERROR "glload_add_loader: no registry at '${GLLOAD_REGISTRY}': install "
            "Debian's khronos-api or set GLLOAD_REGISTRY to a gl.xml")
    endif()
    find_package(Python3 COMPONENTS Interpreter)
    if(NOT Python3_Interpreter_FOUND)
        message(FATAL_ERROR "glload_add_loader: needs Python 3 to generate the loader")
    endif()

    set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_glload)
    set(headers ${out}/include/glload/gl_loader.h ${out}/include/glload/gl.h
        ${out}/include/glload/gl_introspect.h)
    set(sources ${out}/gl_loader.cpp ${out}/gl_slots.cpp ${out}/gl_introspect.cpp
        ${out}/gl_selection.h ${out}/gl_heap.h)
    set(windows_sources ${out}/gl_wgl.cpp ${out}/gl_wgl.h)
    set(command ${Python3_EXECUTABLE} ${generator} --api ${arg_API} --version ${arg_VERSION}
        --registry ${GLLOAD_REGISTRY} --out ${out})
    if(DEFINED arg_PROFILE)
        list(APPEND command --profile ${arg_PROFILE})
    endif()
    set(what "${arg_API} ${arg_VERSION} ${arg_PROFILE}")
    if(arg_EXTENSIONS)
        list(JOIN arg_EXTENSIONS "," extensions)
        list(APPEND command --extensions ${extensions})
        list(JOIN arg_EXTENSIONS " " extensions)
        string(APPEND what " with ${extensions}")
    endif()
    # The copied core and the headers' frames are inputs as much as the registry is.
    add_custom_command(OUTPUT ${headers} ${sources} ${windows_sources}
        COMMAND ${command}
        DEPENDS ${generator} ${root}/glload/gl_loader.cpp ${root}/glload/gl_selection.h
            ${root}/glload/gl_heap.h ${root}/glload/gl_wgl.cpp ${root}/glload/gl_wgl.h
            ${root}/glload/include/glload/gl_loader.h
            ${root}/glload/include/glload/gl_introspect.h ${GLLOAD_REGISTRY}
        COMMENT "Generating the glload loader ${target}: ${what}"
        VERBATIM)

    if(WIN32)
        list(APPEND sources ${windows_sources})
    endif()
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${out}/include>)
    target_compile_features(${target} PRIVATE cxx_std_17)
    # Position-independent so that it can go into a shared library too; hidden, so that the
    # loaders reach the slots directly.
    set_target_properties(${target} PROPERTIES
        GLLOAD_DIR ${out}
        POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
endfunction()
