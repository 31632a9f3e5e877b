// What the window-system libraries report of themselves, read through their own linked entry
// points and the system's headers, independently of glload; in sources of their own, since the
// system's GLX and EGL headers cannot meet glload's in one translation unit.
#pragma once

#include <set>
#include <string>

struct _XDisplay;

namespace gridlet::test {

using AnyProc = void (*)(void);

struct DriverReport {
    bool ok = false; // whether the library gave a version and an extension string
    int major = 0;
    int minor = 0;
    std::set<std::string> extensions;
};

// The words of a list separated by blanks; none for null.
std::set<std::string> words_of(const char *list);

// GLX through libGL: glXGetProcAddressARB, and glXQueryVersion with glXQueryExtensionsString.
AnyProc glx_query(const char *name);
DriverReport glx_report(_XDisplay *display, int screen);

// EGL through libEGL: eglGetProcAddress, and eglQueryString of a display or, for null, of the
// client library.
AnyProc egl_query(const char *name);
DriverReport egl_report(void *display);

// An EGL display of Mesa's on a platform, initialized unless asked not to be: the X11 one on the
// X display given, or with null the surfaceless one. Null when there is none.
void *egl_platform_display(_XDisplay *x_display, bool initialize = true);
void egl_end(void *display);

} // namespace gridlet::test
