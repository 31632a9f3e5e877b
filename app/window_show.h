// Showing a window with a bounded wait that sleeps.
//
// On X11, glfwShowWindow maps the window and then polls, a full core busy and without a bound,
// until the window manager has shown it: under a window manager that has the user place new
// windows, or one that hangs, the program would spin before it ever reaches its loop. So on X11
// the program maps the window itself and waits for it in poll(), a bounded time. glfwShowWindow
// does nothing for a window that is already mapped, focus-on-show included, so the focus that
// the window's focus-on-show attribute asks for is then requested with glfwFocusWindow.
#ifndef GRIDLET_WINDOW_SHOW_H
#define GRIDLET_WINDOW_SHOW_H

struct GLFWwindow;

namespace gridlet {

// How long the window manager has to show the first window.
constexpr int show_timeout_ms = 2000;

enum class ShowReport {
    not_x11,   // nothing done: the display is not X11, and glfwShowWindow is the way to show it
    shown,     // mapped, and the window manager has shown it
    not_shown, // mapped, but not shown within the time given; it may still be
};

// Maps the hidden window and waits up to wait_ms, sleeping, until it is viewable.
ShowReport map_and_wait(GLFWwindow *window, int wait_ms);

} // namespace gridlet

#endif
