// Looking at the window manager's check window before GLFW does.
//
// GLFW reads the window manager's hints at start-up through the window that the root's
// _NET_SUPPORTING_WM_CHECK names. When that window does not name itself back in the same
// property (a window manager that sets up only half of it, or one that died and left the root's
// property behind), GLFW aborts the process inside its X11 code. The program looks first, on a
// connection of its own, and reports such a window instead of starting GLFW under it.
#ifndef GRIDLET_WM_CHECK_H
#define GRIDLET_WM_CHECK_H

#include <string>

namespace gridlet {

// "" when GLFW can read the window manager's hints, or none are offered, or no X display can be
// opened (GLFW then says why); otherwise what is wrong with the check window, for an error line.
std::string check_window_problem();

} // namespace gridlet

#endif
