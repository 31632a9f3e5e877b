// Asking the window manager about a hidden window's frame, with a bound.
//
// For a hidden decorated window on X11, glfwGetWindowFrameSize asks the window manager for the
// window's frame extents (_NET_REQUEST_FRAME_EXTENTS) and waits for the answer without a bound.
// A window manager that lists the request as supported but never answers it would keep the
// program in that call, spinning, before any window is shown. So the program asks first itself,
// waits a bounded time, and calls glfwGetWindowFrameSize only when the answer came.
#ifndef GRIDLET_FRAME_REQUEST_H
#define GRIDLET_FRAME_REQUEST_H

struct GLFWwindow;

namespace gridlet {

// How long the window manager has to answer for one window.
constexpr int frame_request_timeout_ms = 500;

// Returns 1 when glfwGetWindowFrameSize can be called for the hidden window without waiting
// forever: the display is not X11, no window manager lists the request as supported, or the
// window manager answered it within frame_request_timeout_ms. Returns 0 when it did not answer
// in time; the window's frame is then unknown.
int frame_request_answered(GLFWwindow *window);

} // namespace gridlet

#endif
