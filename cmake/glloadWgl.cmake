# Built for Windows, glload also makes the WGL loader of every WGL extension of the registry, the
# static library glload_wgl (glload::wgl) with <glload/wgl_loader.h>, <glload/wgl.h> and
# <glload/wgl_introspect.h>, and installs it with the OpenGL loader: a Win32 program makes its
# context with the package alone, with no generator run where it is built. Generating it needs
# Python 3 where glload itself is built; GLLOAD_WGL=OFF builds glload without it.
option(GLLOAD_WGL "Build and install the WGL loader of every WGL extension (Windows; needs Python 3)" ON)
if(NOT GLLOAD_WGL)
    return()
endif()
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_Interpreter_FOUND)
    message(FATAL_ERROR "glload's WGL loader is generated with Python 3, which is not found: "
        "install it, or configure with -DGLLOAD_WGL=OFF to build glload without the WGL loader")
endif()
execute_process(
    COMMAND ${Python3_EXECUTABLE} -S ${PROJECT_SOURCE_DIR}/tools/everything-selection --cmake
        --api wgl ${GLLOAD_WGL_REGISTRY}
    OUTPUT_VARIABLE glload_wgl_selection OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${GLLOAD_WGL_REGISTRY})
glload_add_loader(glload_wgl ${glload_wgl_selection} GL glload)
add_library(glload::wgl ALIAS glload_wgl)
target_include_directories(glload_wgl PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
# Its commands come through wglGetProcAddress; what it cannot load, the GDI's pixel formats and
# opengl32's own WGL functions, the program links itself.
target_link_libraries(glload_wgl INTERFACE opengl32 gdi32)
# The one built with the DLL has a name of its own, so that both forms install side by side.
set_target_properties(glload_wgl PROPERTIES EXPORT_NAME wgl)
if(BUILD_SHARED_LIBS)
    set_target_properties(glload_wgl PROPERTIES OUTPUT_NAME glload_wgl_dll)
endif()
