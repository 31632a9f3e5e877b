// The window-system side of glload-info's report: the GLX or EGL loader of glload-info's own
// selections, loaded for the context GLFW made, in a source of its own, since Xlib's macros would
// meet the rest of the program's names.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct GLFWwindow;

namespace glload_info {

struct WindowSystemReport {
    std::string api;                                     // "GLX" or "EGL"
    int load_result = 0;                                 // what glx_load or egl_load returned
    std::vector<std::pair<std::string, int>> features;   // "1.4", flag
    std::vector<std::pair<std::string, int>> extensions; // "GLX_ARB_create_context", flag
};

// With the window's context current: GLX for an OpenGL context, EGL for an OpenGL ES one.
WindowSystemReport load_window_system(GLFWwindow *window, bool through_egl);

} // namespace glload_info
