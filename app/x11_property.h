// Reading a window property of 32-bit items, as the window manager's hints are.
#ifndef GRIDLET_X11_PROPERTY_H
#define GRIDLET_X11_PROPERTY_H

#include <X11/Xlib.h>

#include <vector>

namespace gridlet {

// Up to max_items items of the window's property, when it has that type and format 32; none
// when the window lacks it, has it in another type, or does not exist (an X error, which the
// caller's error handler sees).
std::vector<unsigned long> property_items(Display *display, Window window, Atom property, Atom type,
                                          long max_items);

} // namespace gridlet

#endif
