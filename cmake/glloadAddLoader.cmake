# glload_add_loader(<target> API gl|gles2 VERSION <M.m> [PROFILE <profile>]
#                   [EXTENSIONS <GL_name>...] [ADD <group>:<command>...] [CHECKED]
#                   [CURRENT_CONTEXT] [ON_DEMAND])
# glload_add_loader(<target> API glx|wgl|egl VERSION <M.m> GL <opengl loader target>
#                   [EXTENSIONS <name>...] [ADD <group>:<command>...])
# glload_add_loader(<target> API vulkan VERSION <M.m> [EXTENSIONS <VK_name>...]
#                   [ADD <group>:<command>...])
#
# Generates, at build time, a glload loader for that selection of OpenGL or OpenGL ES and builds
# it as the static library <target>. Code linked with it includes <glload/gl_loader.h> (the
# slots gl_slot_glX and flags gl_has_M_m, gl_has_<extension>), <glload/gl.h> (the usual names)
# and, for tools, <glload/gl_introspect.h>, all of that selection. The APIs of this form and
# their profiles are those generator/apis.py describes (OpenGL's compatibility, its default, and
# core); extensions are detected and loaded in the order given. Each ADD loads
# one more command with a group of the selection (GL_ARB_multisample:glSampleCoverage). CHECKED
# makes a checked loader: a call through a command's name in code that includes <glload/gl.h>
# tests the slot, and a null one ends the program with one line on standard error.
# CURRENT_CONTEXT makes <glload/gl.h>'s usual names those of the GlContext current on the
# calling thread (gl_make_context_current); ON_DEMAND makes a load resolve each command at its
# first call instead (gen_glload.py's --current-context and --on-demand). The
# target's property GLLOAD_DIR names the directory of the generated files (headers under
# include/).
#
# The second form does the same for a window-system API: GLX (1.0 to 1.4), WGL (only its base,
# 1.0; Windows only) or EGL (1.0 to 1.5), whose headers are <glload/glx_loader.h>, <glload/glx.h>
# and <glload/glx_introspect.h> (wgl_, egl_ likewise), with glx_load and the flags glx_has_ and
# slots glx_slot_ of the selection. Its headers include <glload/gl_loader.h> for the GL and query
# types: GL names the OpenGL or OpenGL ES loader it is built with (glload::glload, or one of
# glload_add_loader), which the target links.
#
# The third makes a Vulkan loader: <glload/vk_loader.h> (vk_load, vk_load_instance,
# vk_load_device, vk_load_device_table, the flags vk_has_ and slots vk_slot_), <glload/vulkan.h>
# (the usual names) and <glload/vk_types.h> (the declarations, in place of <vulkan/vulkan.h>),
# from GLLOAD_VULKAN_REGISTRY, by default Debian's libvulkan-dev's vk.xml.
#
# Needs Python 3 and the API's Khronos registry: GLLOAD_REGISTRY (gl.xml), GLLOAD_GLX_REGISTRY,
# GLLOAD_WGL_REGISTRY or GLLOAD_EGL_REGISTRY, by default Debian's khronos-api's copy in
# /usr/share/khronos-api/ where it is installed, else the copy that comes with glload (in
# registry/ beside the generator's folder; the only one of egl.xml). Python is not looked for
# unless this is called.
#
# Whoever includes this file first sets two global properties: GLLOAD_GENERATOR, the path of
# gen_glload.py, and GLLOAD_CORE, the folder of the loader's core (its manifest files.txt, the
# core's sources and the templates): glload/core in the source tree, core/ beside this file in
# an installed package. The core's sources are compiled from there into each loader. The EGL
# registry is in registry/ beside the generator's folder.
include_guard(GLOBAL)

# glload's own registries are in registry/ beside the generator's folder.
get_property(_glload_generator GLOBAL PROPERTY GLLOAD_GENERATOR)
cmake_path(GET _glload_generator PARENT_PATH _glload_own_registries)
cmake_path(APPEND _glload_own_registries .. registry)
cmake_path(NORMAL_PATH _glload_own_registries)
set(GLLOAD_OWN_REGISTRIES ${_glload_own_registries} CACHE INTERNAL "")
foreach(_glload_api "|gl|OpenGL" "GLX_|glx|GLX" "WGL_|wgl|WGL")
    string(REPLACE "|" ";" _glload_api "${_glload_api}")
    list(GET _glload_api 0 _glload_variable)
    list(GET _glload_api 1 _glload_file)
    list(GET _glload_api 2 _glload_title)
    set(_glload_default "/usr/share/khronos-api/${_glload_file}.xml")
    if(NOT EXISTS ${_glload_default})
        set(_glload_default "${_glload_own_registries}/${_glload_file}.xml")
    endif()
    set(GLLOAD_${_glload_variable}REGISTRY "${_glload_default}" CACHE FILEPATH
        "The Khronos ${_glload_title} registry (${_glload_file}.xml) that glload_add_loader generates loaders from")
endforeach()
set(GLLOAD_EGL_REGISTRY "" CACHE FILEPATH
    "The Khronos EGL registry (egl.xml) that glload_add_loader generates EGL loaders from; empty: glload's own copy")

# Reads the manifest <core>/files.txt, the one list of the loader's files, into lists of paths
# set in the caller's scope:
#   <prefix>_CORE          the core's files, relative to <core>
#   <prefix>_CORE_SOURCES  what a build compiles of them: the .cpp files, the Windows-only ones
#                          on Windows alone
#   <prefix>_TEMPLATES     the templates of the generated files, a checked loader's and the notes
#                          too, relative to <core>
#   <prefix>_MADE          the files the templates make, relative to a selection's folder
#   <prefix>_SOURCES       what a build compiles of those: their .cpp files
#   <prefix>_HEADERS       the public headers among the made files
#   <prefix>_CHECKED_MADE, <prefix>_CHECKED_SOURCES   what a checked loader has besides
#   <prefix>_SECTIONS      the manifest's sections: the window-system APIs ("glx;wgl;egl")
# of one section of the manifest: OpenGL's, or with <section> a window-system API's ("glx"). It
# takes the lines the generator takes and refuses the others, as the generator does.
function(_glload_core_files core prefix)
    set(section "")
    if(ARGC GREATER 2) # ARGV2 past the arguments given would be the caller's
        set(section "${ARGV2}")
    endif()
    file(STRINGS ${core}/files.txt lines)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${core}/files.txt)
    set(kinds CORE CORE_SOURCES TEMPLATES MADE SOURCES HEADERS CHECKED_MADE CHECKED_SOURCES SECTIONS)
    foreach(kind IN LISTS kinds)
        set(${kind} "")
    endforeach()
    set(current "")
    foreach(line IN LISTS lines)
        if(line STREQUAL "" OR line MATCHES "^#")
            continue()
        elseif(line MATCHES "^\\[([a-z]+)\\]$")
            set(current ${CMAKE_MATCH_1})
            list(APPEND SECTIONS ${current})
            continue()
        elseif(NOT line MATCHES "^((core|windows|notes) +[^ ]+|(template|checked) +[^ ]+ +[^ ]+) *$")
            message(FATAL_ERROR "${core}/files.txt: expected core, windows, notes, template or "
                "checked and its paths, or [section], got '${line}'")
        endif()
        string(REGEX MATCHALL "[^ ]+" fields "${line}")
        list(GET fields 0 kind)
        list(GET fields 1 path)
        if(kind STREQUAL "notes") # every section's
            list(APPEND TEMPLATES ${path})
            continue()
        elseif(NOT current STREQUAL section)
            continue()
        endif()
        if(kind MATCHES "^(core|windows)$")
            list(APPEND CORE ${path})
            if(path MATCHES "\\.cpp$" AND (WIN32 OR kind STREQUAL "core"))
                list(APPEND CORE_SOURCES ${path})
            endif()
            continue()
        endif()
        set(made MADE)
        set(compiled SOURCES)
        if(kind STREQUAL "checked")
            set(made CHECKED_MADE)
            set(compiled CHECKED_SOURCES)
        endif()
        list(APPEND TEMPLATES ${path})
        list(GET fields 2 path)
        list(APPEND ${made} ${path})
        if(path MATCHES "^include/")
            list(APPEND HEADERS ${path})
        elseif(path MATCHES "\\.cpp$")
            list(APPEND ${compiled} ${path})
        endif()
    endforeach()
    foreach(kind IN LISTS kinds)
        set(${prefix}_${kind} ${${kind}} PARENT_SCOPE)
    endforeach()
endfunction()

# The loader is C++ inside and C outside: a C program links it without the C++ runtime, also
# when the library is built with sanitizers. It throws nothing, so it needs no unwinding (which
# ThreadSanitizer's instrumentation would otherwise take the C++ personality routine for), and
# clang's check of calls through function pointers, part of -fsanitize=undefined, needs the C++
# type information of its runtime; the loader's calls go through pointers of a query's making.
function(glload_without_cxx_runtime target)
    if(MSVC) # cl and clang-cl: their runtime is every program's, C's too
        return()
    endif()
    target_compile_options(${target} PRIVATE
        $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang,AppleClang>:-fno-exceptions>
        $<$<COMPILE_LANG_AND_ID:CXX,Clang,AppleClang>:-fno-sanitize=function>)
endfunction()

# The APIs whose loaders load OpenGL itself (not a window system's), and every profile of theirs,
# from the generator's description of each API (apis.py beside it).
function(_glload_opengl_apis generator apis_variable profiles_variable)
    cmake_path(GET generator PARENT_PATH folder)
    execute_process(COMMAND ${Python3_EXECUTABLE} -S ${folder}/apis.py
        OUTPUT_VARIABLE described RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "glload_add_loader: ${folder}/apis.py does not describe the APIs")
    endif()
    string(REGEX MATCHALL "[^\n]+" lines "${described}")
    set(apis "")
    set(profiles "")
    foreach(line IN LISTS lines)
        string(REPLACE " " ";" fields "${line}")
        list(POP_FRONT fields api)
        list(APPEND apis ${api})
        list(APPEND profiles ${fields})
    endforeach()
    list(REMOVE_DUPLICATES profiles)
    set(${apis_variable} ${apis} PARENT_SCOPE)
    set(${profiles_variable} ${profiles} PARENT_SCOPE)
endfunction()

function(glload_add_loader target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "CHECKED;CURRENT_CONTEXT;ON_DEMAND" "API;VERSION;PROFILE;GL" "EXTENSIONS;ADD")
    get_property(generator GLOBAL PROPERTY GLLOAD_GENERATOR)
    get_property(core GLOBAL PROPERTY GLLOAD_CORE)
    if(NOT EXISTS "${generator}" OR NOT EXISTS "${core}/files.txt")
        message(FATAL_ERROR "glload_add_loader: the generator or the loader's core is missing: "
            "${generator}, ${core}")
    endif()
    find_package(Python3 COMPONENTS Interpreter)
    if(NOT Python3_Interpreter_FOUND)
        message(FATAL_ERROR "glload_add_loader: needs Python 3 to generate the loader")
    endif()
    # The APIs that load OpenGL and their profiles, as the generator describes them.
    _glload_opengl_apis(${generator} opengl_apis profiles)
    # The window-system APIs are the sections of the core's manifest.
    _glload_core_files(${core} manifest)
    # Vulkan's section is an API of its own, loaded without an OpenGL loader beside it.
    set(apis ${opengl_apis} ${manifest_SECTIONS})
    set(window_system_apis ${manifest_SECTIONS})
    list(REMOVE_ITEM window_system_apis vulkan)
    string(REPLACE ";" "|" window_systems "${window_system_apis}")
    string(REPLACE ";" "|" opengl_usage "${opengl_apis}")
    string(REPLACE ";" "|" profile_usage "${profiles}")
    set(usage "glload_add_loader(<target> API ${opengl_usage} VERSION M.m [PROFILE ${profile_usage}] [EXTENSIONS ...] [ADD group:command ...] [CHECKED] [CURRENT_CONTEXT] [ON_DEMAND]), or API ${window_systems} VERSION M.m GL <loader> [EXTENSIONS ...] [ADD ...], or API vulkan VERSION M.m [EXTENSIONS ...] [ADD ...]")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "glload_add_loader: unexpected ${arg_UNPARSED_ARGUMENTS}; ${usage}")
    endif()
    if(NOT arg_API IN_LIST apis OR NOT arg_VERSION MATCHES "^[0-9]+\\.[0-9]+$")
        message(FATAL_ERROR "glload_add_loader: an API and VERSION M.m are needed; ${usage}")
    endif()
    if(DEFINED arg_PROFILE AND NOT arg_PROFILE IN_LIST profiles)
        list(JOIN profiles " or " profile_words)
        message(FATAL_ERROR "glload_add_loader: PROFILE is ${profile_words}, not '${arg_PROFILE}'")
    endif()
    # A window-system API's loader: its part of the manifest, its registry, the OpenGL loader
    # whose header it includes, and the platform it builds for.
    set(section "")
    set(registry ${GLLOAD_REGISTRY})
    if(arg_API IN_LIST manifest_SECTIONS)
        set(section ${arg_API})
        string(TOUPPER ${arg_API} name)
        set(registry ${GLLOAD_${name}_REGISTRY})
        if(arg_API STREQUAL "vulkan")
            if(DEFINED arg_GL)
                message(FATAL_ERROR "glload_add_loader: API vulkan takes no GL")
            endif()
            if(NOT registry)
                set(registry /usr/share/vulkan/registry/vk.xml)
            endif()
        elseif(NOT arg_GL OR NOT TARGET ${arg_GL})
            message(FATAL_ERROR "glload_add_loader: API ${arg_API} needs GL, the target of the "
                "OpenGL loader it is built with (such as glload::glload), not '${arg_GL}'")
        endif()
        if(arg_API STREQUAL "wgl" AND NOT WIN32)
            message(FATAL_ERROR "glload_add_loader: a WGL loader builds for Windows only")
        elseif(arg_API STREQUAL "glx" AND WIN32)
            message(FATAL_ERROR "glload_add_loader: a GLX loader does not build for Windows")
        endif()
    elseif(DEFINED arg_GL)
        message(FATAL_ERROR "glload_add_loader: GL goes with API glx, wgl or egl only")
    endif()
    if(arg_CHECKED AND section)
        message(FATAL_ERROR "glload_add_loader: CHECKED goes with API gl or gles2 only")
    endif()
    if(arg_CURRENT_CONTEXT AND section)
        message(FATAL_ERROR "glload_add_loader: CURRENT_CONTEXT goes with API gl or gles2 only")
    endif()
    if(arg_ON_DEMAND AND section)
        message(FATAL_ERROR "glload_add_loader: ON_DEMAND goes with API gl or gles2 only")
    endif()
    if(NOT CMAKE_CXX_COMPILER_LOADED)
        message(FATAL_ERROR "glload_add_loader: the loader is C++; enable CXX in project() first")
    endif()
    if(arg_API STREQUAL "egl" AND NOT registry)
        cmake_path(GET generator PARENT_PATH registry)
        cmake_path(APPEND registry .. registry egl.xml)
        cmake_path(NORMAL_PATH registry)
    endif()
    if(NOT EXISTS "${registry}")
        set(variable GLLOAD_REGISTRY)
        set(file gl.xml)
        if(section)
            set(variable GLLOAD_${name}_REGISTRY)
            set(file ${arg_API}.xml)
        endif()
        message(FATAL_ERROR "glload_add_loader: no registry at '${registry}': set ${variable} "
            "to a ${file}, or to the copy that comes with glload in ${GLLOAD_OWN_REGISTRIES}")
    endif()

    set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_glload)
    # The generator uses the standard library alone: -S spares it the site packages' start-up.
    # The core's sources are compiled from the core's folder, not copied beside the made files.
    set(command ${Python3_EXECUTABLE} -S ${generator} --api ${arg_API} --version ${arg_VERSION}
        --registry ${registry} --core ${core} --no-core-copy --out ${out})
    set(what "${arg_API} ${arg_VERSION}")
    if(DEFINED arg_PROFILE)
        list(APPEND command --profile ${arg_PROFILE})
        string(APPEND what " ${arg_PROFILE}")
    endif()
    if(arg_EXTENSIONS)
        list(JOIN arg_EXTENSIONS "," extensions)
        list(APPEND command --extensions ${extensions})
        list(LENGTH arg_EXTENSIONS count)
        if(count GREATER 8) # the build's own line stays one that can be read
            string(APPEND what " with ${count} extensions")
        else()
            list(JOIN arg_EXTENSIONS " " extensions)
            string(APPEND what " with ${extensions}")
        endif()
    endif()
    foreach(addition IN LISTS arg_ADD)
        list(APPEND command --add ${addition})
    endforeach()
    if(arg_CHECKED)
        list(APPEND command --checked)
        string(APPEND what ", checked")
    endif()
    if(arg_CURRENT_CONTEXT)
        list(APPEND command --current-context)
        string(APPEND what ", usual names through the thread's current table")
    endif()
    if(arg_ON_DEMAND)
        list(APPEND command --on-demand)
        string(APPEND what ", each command resolved at its first call")
    endif()

    # The generator's modules, the core and its templates are inputs as much as the registry is.
    _glload_core_files(${core} files ${section})
    cmake_path(GET generator PARENT_PATH generator_dir)
    file(GLOB generator_modules ${generator_dir}/*.py)
    set(templates ${files_TEMPLATES})
    list(TRANSFORM templates PREPEND ${core}/)
    set(outputs ${files_MADE})
    set(sources ${files_SOURCES})
    if(arg_CHECKED)
        list(APPEND outputs ${files_CHECKED_MADE})
        list(APPEND sources ${files_CHECKED_SOURCES})
    endif()
    list(TRANSFORM outputs PREPEND ${out}/)
    list(TRANSFORM sources PREPEND ${out}/)
    set(core_sources ${files_CORE_SOURCES})
    list(TRANSFORM core_sources PREPEND ${core}/)
    set(headers ${outputs})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${command}
        DEPENDS ${generator_modules} ${core}/files.txt ${templates} ${registry}
        COMMENT "Generating the glload loader ${target}: ${what}"
        VERBATIM)

    add_library(${target} STATIC ${core_sources} ${sources} ${headers})
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${out}/include>)
    # The core's internal headers, for the core's sources and the generated ones alike.
    target_include_directories(${target} PRIVATE ${core})
    target_compile_features(${target} PRIVATE cxx_std_17)
    glload_without_cxx_runtime(${target})
    if(arg_API STREQUAL "vulkan")
        # vk_load(NULL) opens the system's Vulkan loader.
        target_link_libraries(${target} PUBLIC ${CMAKE_DL_LIBS})
    elseif(section)
        target_link_libraries(${target} PUBLIC ${arg_GL})
    endif()
    # Position-independent so that it can go into a shared library too; hidden, so that the
    # loaders reach the slots directly.
    set_target_properties(${target} PROPERTIES
        GLLOAD_DIR ${out}
        POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
endfunction()
