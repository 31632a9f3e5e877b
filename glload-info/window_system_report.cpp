/*
 * Loads either EGL or GLX through GLFW's lookup function and copies the resulting group flags into
 * a report, versions apart from extensions. The context must already be current, because EGL's
 * display is taken from it.
 */
#include "window_system_report.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>

#include <glload/egl_introspect.h>
#include <glload/glx_introspect.h>

namespace glload_info {
namespace {

void read_flags(const GlGroup *groups, int count, WindowSystemReport &report) {
    for (int i = 0; i < count; ++i) {
        // A group with a nonzero major is a version; extension groups have 0 there.
        auto &list = groups[i].major != 0 ? report.features : report.extensions;
        list.emplace_back(groups[i].name, *groups[i].flag);
    }
}

} // namespace

WindowSystemReport load_window_system(GLFWwindow *window, bool through_egl) {
    (void)window;
    WindowSystemReport report;
    if (through_egl) {
        // The client first, for the entry point that names the context's display.
        report.api = "EGL";
        egl_load(EGL_NO_DISPLAY, glfwGetProcAddress);
        const EGLDisplay display =
            egl_slot_eglGetCurrentDisplay ? egl_slot_eglGetCurrentDisplay() : EGL_NO_DISPLAY;
        // Replaces the flags of the first load, adding the display's own extensions to the
        // client's.
        report.load_result = egl_load(display, glfwGetProcAddress);
        read_flags(egl_groups, GLLOAD_EGL_GROUP_COUNT, report);
    } else {
        report.api = "GLX";
        Display *display = glfwGetX11Display();
        // Without an X11 display nothing is loaded and the result is 0.
        report.load_result =
            display ? glx_load(display, DefaultScreen(display), glfwGetProcAddress) : 0;
        read_flags(glx_groups, GLLOAD_GLX_GROUP_COUNT, report);
    }
    return report;
}

} // namespace glload_info
