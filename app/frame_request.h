// Asking the window manager about a hidden window's frame, with a bound.
//
// For a hidden decorated window on X11, glfwGetWindowFrameSize asks the window manager for the
// window's frame extents (_NET_REQUEST_FRAME_EXTENTS) and waits for the answer without a bound.
// A window manager that lists the request as supported but never answers it would keep the
// program in that call, spinning, before any window is shown. So the program asks first itself,
// waits a bounded time, and calls glfwGetWindowFrameSize only when the answer came. A window
// manager that does not list the request at all reports no frame before a window is shown.
#ifndef GRIDLET_FRAME_REQUEST_H
#define GRIDLET_FRAME_REQUEST_H

struct GLFWwindow;

namespace gridlet {

// How long the window manager has to answer for one window.
constexpr int frame_request_timeout_ms = 500;

// What can be known of a hidden decorated window's frame.
enum class FrameReport {
    // glfwGetWindowFrameSize gives it at once: the display is not X11, no window manager runs
    // (so there is no frame), or the window manager answered within frame_request_timeout_ms.
    readable,
    // The window manager lists the request as supported but did not answer in time.
    unanswered,
    // A window manager runs but does not list the request: it reports no frame before the
    // window is shown.
    not_offered,
};

// Asks the window manager for the hidden window's frame where it offers that, and says whether
// glfwGetWindowFrameSize can then be called without waiting forever and give the frame.
FrameReport request_frame(GLFWwindow *window);

} // namespace gridlet

#endif
