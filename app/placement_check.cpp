/*
 * Compares where shown windows ended up on an X11 display with where they were asked to be, and
 * words each difference as a sentence. One pass measures each shown window in root coordinates,
 * giving a content box and a frame box that contains it; a second pass compares those boxes with
 * the requested positions and with each other. The measuring has to finish first, since a frame is
 * tested against the content of the other windows. A window that could not be measured is left out
 * of both sides of the comparison.
 */
#include "placement_check.h"

#include "x11_display.h"
#include "x11_property.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace gridlet {

namespace {

struct Box {
    int left, top, right, bottom; // right and bottom exclusive
};

// The extents by which two boxes overlap, or 0 where they do not.
int overlap(const Box &a, const Box &b) {
    // With exclusive edges, boxes spanning 100 to 300 and 300 to 500 give 300 - 300 = 0, so
    // neighbours that merely touch do not overlap.
    const int width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const int height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? std::min(width, height) : 0;
}

// The smallest box holding both. Building a frame this way from the content keeps it from ever
// being smaller than the content, which framed() relies on.
Box united(const Box &a, const Box &b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// _NET_FRAME_EXTENTS: left, right, top, bottom; all 0 where the window has none.
std::vector<long> reported_extents(Display *display, Window window) {
    const Atom property = XInternAtom(display, "_NET_FRAME_EXTENTS", True);
    const std::vector<unsigned long> items =
        property == None ? std::vector<unsigned long>()
                         : property_items(display, window, property, XA_CARDINAL, 4);
    // A missing or incomplete property counts as no extents, so callers can index all four items
    // unchecked.
    if (items.size() != 4)
        return {0, 0, 0, 0};
    return {static_cast<long>(items[0]), static_cast<long>(items[1]), static_cast<long>(items[2]),
            static_cast<long>(items[3])};
}

// The child of the root that holds the window: the window manager's frame, or the window.
Window top_level(Display *display, Window window) {
    // Climbs one parent at a time, because a window manager may nest the window several levels
    // deep. A failed query ends the climb at the last window reached.
    for (;;) {
        Window root = None;
        Window parent = None;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return window;
        if (children)
            XFree(children);
        if (parent == None || parent == root)
            return window;
        window = parent;
    }
}

struct Seen {
    Box content;
    Box frame; // what the window manager drew around the content, or the content alone
};

bool look_at(Display *display, Window window, Seen &seen) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return false;
    int x = 0;
    int y = 0;
    Window child = None;
    // The position in the attributes is relative to the parent, which may be a frame window, so
    // the content's origin is translated to root coordinates instead.
    if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return false;
    seen.content = {x, y, x + attributes.width, y + attributes.height};

    // The frame window's outer edges, its X border included, where the window manager made one.
    const Window outer = top_level(display, window);
    XWindowAttributes frame;
    if (outer != window && XGetWindowAttributes(display, outer, &frame)) {
        // X gives a window's position as the outer corner of its border but its width and height
        // without the border, so both sides are added: width 210 with border 2 reaches x + 214.
        const int border = 2 * frame.border_width;
        seen.frame = united(seen.content, {frame.x, frame.y, frame.x + frame.width + border,
                                           frame.y + frame.height + border});
    } else {
        seen.frame = seen.content;
    }
    // And the frame it reports, where that reaches further.
    const std::vector<long> e = reported_extents(display, window);
    // The property's order is left, right, top, bottom, hence index 2 for the top and 1 for the
    // right. Content (100, 100, 300, 300) with extents 4, 4, 20, 4 gives (96, 80, 304, 304).
    seen.frame = united(seen.frame, {seen.content.left - static_cast<int>(e[0]),
                                     seen.content.top - static_cast<int>(e[2]),
                                     seen.content.right + static_cast<int>(e[1]),
                                     seen.content.bottom + static_cast<int>(e[3])});
    return true;
}

bool framed(const Seen &seen) {
    return seen.content.left - seen.frame.left > placement_tolerance ||
           seen.content.top - seen.frame.top > placement_tolerance ||
           seen.frame.right - seen.content.right > placement_tolerance ||
           seen.frame.bottom - seen.content.bottom > placement_tolerance;
}

std::string quoted(const char *title) {
    return std::string("\"") + title + "\"";
}

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string> &items) {
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k)
        text += (k == 0 ? "" : k + 1 == items.size() ? " and " : ", ") + items[k];
    return text;
}

} // namespace

std::vector<std::string> placement_problems(const std::vector<AskedPlacement> &asked,
                                            bool decorated) {
    std::vector<std::string> problems;
    Display *display = glfw_x11_display();
    if (!display)
        return problems;
    std::vector<Seen> seen(asked.size());
    std::vector<bool> looked(asked.size(), false);
    // Windows not shown are never queried. An entry of seen may be read only where looked is true,
    // as a failed look can leave it partly filled.
    for (std::size_t i = 0; i < asked.size(); ++i)
        looked[i] = asked[i].shown && look_at(display, glfwGetX11Window(asked[i].window), seen[i]);

    for (std::size_t i = 0; i < asked.size(); ++i) {
        if (!looked[i])
            continue;
        std::vector<std::string> what;
        if (!decorated && framed(seen[i]))
            what.push_back("framed " + quoted(asked[i].title) + " although it was asked not to");
        // Measured on the content, not the frame: content asked for at (100, 100) but found at
        // (104, 120) gives 4 and 20.
        const int dx = seen[i].content.left - asked[i].x;
        const int dy = seen[i].content.top - asked[i].y;
        if (std::abs(dx) > placement_tolerance || std::abs(dy) > placement_tolerance) {
            char moved[160];
            std::snprintf(moved, sizeof moved, "moved %s from (%d, %d) to (%d, %d)",
                          quoted(asked[i].title).c_str(), asked[i].x, asked[i].y,
                          seen[i].content.left, seen[i].content.top);
            what.push_back(moved);
        }
        // Each overlap is charged to the frame's owner, so two windows covering each other are
        // both reported. A frame reaching x = 304 over content starting at 300 overlaps it by 4.
        if (asked[i].frame_counted) {
            std::vector<std::string> covered;
            for (std::size_t j = 0; j < asked.size(); ++j)
                if (j != i && looked[j] &&
                    overlap(seen[i].frame, seen[j].content) > placement_tolerance)
                    covered.push_back(quoted(asked[j].title));
            if (!covered.empty())
                what.push_back("left the frame of " + quoted(asked[i].title) + " over part of " +
                               listed(covered));
        }
        if (what.empty())
            continue;
        problems.push_back("The window manager " + listed(what));
    }
    return problems;
}

} // namespace gridlet
