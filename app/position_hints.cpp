#include "position_hints.h"

#include "x11_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace gridlet {

void mark_position_specified(GLFWwindow *window, int x, int y) {
    Display *display = glfw_x11_display();
    if (!display)
        return;
    const Window handle = glfwGetX11Window(window);
    XSizeHints *hints = XAllocSizeHints();
    if (!hints)
        return;
    long supplied = 0;
    // A window without the property yet keeps the zeroed hints and gains only the two flags.
    XGetWMNormalHints(display, handle, hints, &supplied);
    hints->flags |= USPosition | PPosition;
    // Obsolete fields, but some window managers still read them.
    hints->x = x;
    hints->y = y;
    XSetWMNormalHints(display, handle, hints);
    XFree(hints);
}

} // namespace gridlet
