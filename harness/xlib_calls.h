// The Xlib requests the X client's parts share, with their replies as values: nothing, or an
// empty result, where the window has gone. For the X client's own sources only: it brings in
// Xlib's macros.
#ifndef GRIDLET_HARNESS_XLIB_CALLS_H
#define GRIDLET_HARNESS_XLIB_CALLS_H

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace gridlet::test::xlib {

// "0x1a00003", for messages.
std::string hex(unsigned long value);

// A window's parent and children, bottom to top.
struct Tree {
    ::Window parent = None;
    std::vector<::Window> children;
};
std::optional<Tree> query_tree(Display *display, ::Window window);

// A window's position in its parent, its size without the border, and the border's width.
struct Geometry {
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
};
std::optional<Geometry> geometry(Display *display, ::Window window);

std::optional<XWindowAttributes> attributes(Display *display, ::Window window);

// A format 32 property of the given type (its items as longs, whatever the width of long), or
// nothing when the window has no such property.
std::optional<std::vector<unsigned long>> longs(Display *display, ::Window window, Atom property,
                                                Atom type);
// A format 8 property of the given type, or nothing.
std::optional<std::string> text(Display *display, ::Window window, Atom property, Atom type);

// A format 32 client message about window.
XEvent client_message(::Window window, Atom type, long l0, long l1, long l2);

} // namespace gridlet::test::xlib

#endif
