/*
 * Creates the reported context with GLFW on a hidden window and answers later queries from it. The
 * window pointer is the shared state: open_context sets it, load_context_window_system hands it
 * on, and close_context ends its life. So open_context has to succeed before the other functions
 * are called, and the context stays current on the calling thread.
 */
#include "context.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <cstdio>

namespace glload_info {
namespace {

GLFWwindow *context_window = nullptr;

// The code of the last error GLFW reported, 0 before any.
int last_glfw_error = 0;

// GLFW's own words are what tell a user why the context could not be made.
void on_glfw_error(int error_code, const char *description) {
    // Kept so that open_context can tell a missing EGL library from other window failures.
    last_glfw_error = error_code;
    std::fprintf(stderr, "glload-info: GLFW: %s\n", description);
}

// Runs between glfwInit, which resets hints to their defaults, and glfwCreateWindow, which reads
// them. Kind::standard sets visibility alone; es ignores minor and asks for M.0.
void set_context_hints(Kind kind, int major, int minor) {
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    if (kind == Kind::core) {
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, major);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, minor);
        glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
        glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    } else if (kind == Kind::es) {
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
        glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, major);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    }
}

} // namespace

bool open_context(Kind kind, int major, int minor, const std::string &description) {
    glfwSetErrorCallback(on_glfw_error);
    if (!glfwInit()) {
        std::fprintf(stderr, "glload-info: GLFW cannot start; DISPLAY must name a running X "
                             "server\n");
        return false;
    }
    set_context_hints(kind, major, minor);
    context_window = glfwCreateWindow(32, 32, "glload-info", nullptr, nullptr);
    if (!context_window) {
        // Without libEGL an OpenGL ES context cannot be made on any display.
        if (kind == Kind::es && last_glfw_error == GLFW_API_UNAVAILABLE)
            std::fprintf(stderr,
                         "glload-info: cannot make the context asked for (%s): EGL, through "
                         "which it is made, cannot be loaded (libEGL.so.1, in Debian's libegl1)\n",
                         description.c_str());
        else
            std::fprintf(stderr,
                         "glload-info: cannot make the context asked for (%s) on this display\n",
                         description.c_str());
        // The caller skips close_context after a false result, so GLFW is shut down here.
        glfwTerminate();
        return false;
    }
    glfwMakeContextCurrent(context_window);
    return true;
}

GlProcQuery context_query() {
    return glfwGetProcAddress;
}

WindowSystemReport load_context_window_system(bool through_egl) {
    return load_window_system(context_window, through_egl);
}

void close_context() {
    // This also destroys the window and its context, so context_window must not be used
    // afterwards.
    glfwTerminate();
}

} // namespace glload_info
