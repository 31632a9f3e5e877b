#include "window_show.h"

#include "x11_display.h"

#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>

namespace gridlet {

namespace {

bool viewable(Display *display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

struct Watch {
    Window window;
    int seen;
};

// Counts the window's map and visibility events and leaves them queued, for GLFW to read.
Bool count_change(Display *, XEvent *event, XPointer arg) {
    Watch *watch = reinterpret_cast<Watch *>(arg);
    if ((event->type == MapNotify && event->xmap.window == watch->window) ||
        (event->type == VisibilityNotify && event->xvisibility.window == watch->window))
        ++watch->seen;
    return False;
}

// How many of them are in the queue, once what the connection holds has been read.
int changes_queued(Display *display, Window window) {
    Watch watch = {window, 0};
    XEvent event;
    XCheckIfEvent(display, &event, count_change, reinterpret_cast<XPointer>(&watch));
    return watch.seen;
}

} // namespace

ShowReport map_and_wait(GLFWwindow *window, int wait_ms) {
    Display *display = glfw_x11_display();
    if (!display)
        return ShowReport::not_x11;
    const Window handle = glfwGetX11Window(window);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, handle, &attributes))
        return ShowReport::not_shown;
    // Its map and its becoming visible show as events, which end the waits below.
    const long own_mask = attributes.your_event_mask;
    const long wanted = StructureNotifyMask | VisibilityChangeMask;
    if ((own_mask & wanted) != wanted)
        XSelectInput(display, handle, own_mask | wanted);
    XMapWindow(display, handle);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    int changes = changes_queued(display, handle);
    bool shown = viewable(display, handle);
    while (!shown) {
        // A change read in with the last answer is in the queue already; only later ones wake
        // the poll.
        const int now_queued = changes_queued(display, handle);
        if (now_queued == changes) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0)
                break;
            pollfd connection = {ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(left) + 1);
        }
        changes = now_queued;
        shown = viewable(display, handle);
    }

    if ((own_mask & wanted) != wanted)
        XSelectInput(display, handle, own_mask);
    return shown ? ShowReport::shown : ShowReport::not_shown;
}

} // namespace gridlet
