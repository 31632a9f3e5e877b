// Telling the window manager that a window's position is meant.
//
// Some window managers (twm with its stock configuration) ignore the position a program asks
// for and let the user place each new window with the pointer, holding the server meanwhile.
// They do honour a position the size hints mark as user-specified, so the program marks the
// grid positions that way before it shows the windows.
#ifndef GRIDLET_POSITION_HINTS_H
#define GRIDLET_POSITION_HINTS_H

struct GLFWwindow;

namespace gridlet {

// Marks the hidden window's position, (x, y) as last given to glfwSetWindowPos, as specified
// by the user and by the program (USPosition and PPosition in WM_NORMAL_HINTS), keeping the
// rest of the hints. Does nothing where the display is not X11.
void mark_position_specified(GLFWwindow *window, int x, int y);

} // namespace gridlet

#endif
