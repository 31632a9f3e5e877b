// Where the window manager actually put the shown windows, against where they were asked to be.
//
// A window manager may frame a window that asked for no frame, place a window by rules of its
// own, or place its frame where the window's content was asked to go. The program cannot undo
// that, but says so: once the windows are shown it reads each one's place in the X window tree,
// and the frame the window manager reports in _NET_FRAME_EXTENTS, and compares both with the
// grid cell it asked for.
#ifndef GRIDLET_PLACEMENT_CHECK_H
#define GRIDLET_PLACEMENT_CHECK_H

#include <string>
#include <vector>

struct GLFWwindow;

namespace gridlet {

// How far, in pixels, a window may sit from where it was asked to be, or a frame reach past its
// content or over a neighbour, before that counts. X positions are whole pixels, which a window
// manager that honours them keeps exactly, so any difference is one it made; even one pixel of a
// frame over a neighbour hides that neighbour's edge.
constexpr int placement_tolerance = 0;

struct AskedPlacement {
    GLFWwindow *window;
    const char *title;
    int x, y;   // the content's position asked for, in screen coordinates
    bool shown; // the window manager showed it; one that did not is not looked at
    // Its frame was counted in its position; one placed as if it had none (the window manager
    // did not report the frame, which has been said already) is expected to cover its neighbours.
    bool frame_counted;
};

// What each misplaced window looks like, one description per window, naming it and what the
// window manager did; none where the display is not X11 or every window is where it was asked.
std::vector<std::string> placement_problems(const std::vector<AskedPlacement> &asked,
                                            bool decorated);

} // namespace gridlet

#endif
