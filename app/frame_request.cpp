#include "frame_request.h"

#include "x11_display.h"
#include "x11_property.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>

namespace gridlet {

namespace {

// Whether the root window's _NET_SUPPORTED lists the atom.
bool listed_as_supported(Display *display, Atom supported, Atom wanted) {
    for (const unsigned long atom :
         property_items(display, DefaultRootWindow(display), supported, XA_ATOM, 65536))
        if (atom == wanted)
            return true;
    return false;
}

// Whether some client, a window manager, has the root's children's requests redirected to it.
bool window_manager_runs(Display *display) {
    XWindowAttributes root;
    return XGetWindowAttributes(display, DefaultRootWindow(display), &root) &&
           (root.all_event_masks & SubstructureRedirectMask);
}

struct Answer {
    Window window;
    Atom frame_extents;
};

Bool is_answer(Display *, XEvent *event, XPointer arg) {
    const Answer *answer = reinterpret_cast<const Answer *>(arg);
    return event->type == PropertyNotify && event->xproperty.window == answer->window &&
           event->xproperty.atom == answer->frame_extents;
}

// Waits until the answer is in Xlib's queue, and takes it out, so that the events GLFW reads
// afterwards are the ones it would have read anyway. Other events stay queued for GLFW.
bool wait_for_answer(Display *display, Answer answer) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(frame_request_timeout_ms);
    for (;;) {
        XEvent event;
        // Reads whatever the connection has, so that a wait below only ends on new data.
        if (XCheckIfEvent(display, &event, is_answer, reinterpret_cast<XPointer>(&answer)))
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            return false;
        pollfd connection = {ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left) + 1);
    }
}

} // namespace

FrameReport request_frame(GLFWwindow *window) {
    Display *display = glfw_x11_display();
    if (!display)
        return FrameReport::readable;
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", True);
    const Atom frame_extents = XInternAtom(display, "_NET_FRAME_EXTENTS", True);
    // An atom nobody has made yet is one no window manager lists.
    if (supported == None || request == None || frame_extents == None ||
        !listed_as_supported(display, supported, request))
        return window_manager_runs(display) ? FrameReport::not_offered : FrameReport::readable;

    const Window handle = glfwGetX11Window(window);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, handle, &attributes))
        return FrameReport::readable;
    const long own_mask = attributes.your_event_mask;
    if (!(own_mask & PropertyChangeMask))
        XSelectInput(display, handle, own_mask | PropertyChangeMask);

    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = handle;
    event.xclient.message_type = request;
    event.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureNotifyMask | SubstructureRedirectMask, &event);
    XFlush(display);
    const bool answered = wait_for_answer(display, {handle, frame_extents});

    if (!(own_mask & PropertyChangeMask))
        XSelectInput(display, handle, own_mask);
    return answered ? FrameReport::readable : FrameReport::unanswered;
}

} // namespace gridlet
