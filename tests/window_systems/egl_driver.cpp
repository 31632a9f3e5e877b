/*
 * Asks libEGL directly for addresses, strings and displays. A display must be initialized before
 * egl_report reads it, or its strings come back null and ok stays false.
 */
#include "driver_report.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>

namespace gridlet::test {

AnyProc egl_query(const char *name) {
    return eglGetProcAddress(name);
}

DriverReport egl_report(void *display) {
    DriverReport report;
    const char *version = eglQueryString(display, EGL_VERSION);
    // The string begins with major.minor, so "1.5" gives 1 and 5; a null one leaves both 0.
    if (version)
        std::sscanf(version, "%d.%d", &report.major, &report.minor);
    const char *list = eglQueryString(display, EGL_EXTENSIONS);
    report.ok = list != nullptr;
    report.extensions = words_of(list);
    // A display's load sees the client's extensions beside its own.
    if (display != EGL_NO_DISPLAY) {
        const std::set<std::string> client =
            words_of(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS));
        report.extensions.insert(client.begin(), client.end());
    }
    return report;
}

void *egl_platform_display(_XDisplay *x_display, bool initialize) {
    const EGLenum platform = x_display ? EGL_PLATFORM_X11_KHR : EGL_PLATFORM_SURFACELESS_MESA;
    // The surfaceless platform has no native display to name and takes EGL_DEFAULT_DISPLAY
    // instead.
    void *native = x_display ? static_cast<void *>(x_display) : EGL_DEFAULT_DISPLAY;
    EGLDisplay display = eglGetPlatformDisplay(platform, native, nullptr);
    // Initialization runs only when asked for, and its failure counts as no display.
    if (display == EGL_NO_DISPLAY || (initialize && !eglInitialize(display, nullptr, nullptr)))
        return nullptr;
    return display;
}

void egl_end(void *display) {
    eglTerminate(display);
}

} // namespace gridlet::test
