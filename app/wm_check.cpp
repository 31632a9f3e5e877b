#include "wm_check.h"

#include "x11_property.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <vector>

namespace gridlet {

namespace {

// A window named by the root that no longer exists is an answer, not a reason to end.
int ignore_error(Display *, XErrorEvent *) {
    return 0;
}

// The window that window's _NET_SUPPORTING_WM_CHECK names; None when it has none, or the
// window does not exist.
Window named_check_window(Display *display, Window window, Atom check) {
    const std::vector<unsigned long> named = property_items(display, window, check, XA_WINDOW, 1);
    return named.size() == 1 ? named[0] : None;
}

} // namespace

std::string check_window_problem() {
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return "";
    std::string problem;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check != None) {
        XSync(display, False);
        int (*const previous)(Display *, XErrorEvent *) = XSetErrorHandler(ignore_error);
        const Window from_root = named_check_window(display, DefaultRootWindow(display), check);
        if (from_root != None && named_check_window(display, from_root, check) != from_root) {
            char text[256];
            std::snprintf(text, sizeof text,
                          "The window manager's check window 0x%lx does not name itself in "
                          "_NET_SUPPORTING_WM_CHECK; no window can be made under it",
                          static_cast<unsigned long>(from_root));
            problem = text;
        }
        XSync(display, False);
        XSetErrorHandler(previous);
    }
    XCloseDisplay(display);
    return problem;
}

} // namespace gridlet
