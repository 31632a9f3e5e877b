// The window tree as clients and the window manager left it: client windows, their titles,
// where they are, their frames, and which one has the focus.
#include "xclient.h"

#include "xlib_calls.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace gridlet::test {

using xlib::hex;

std::vector<Window> XClient::client_windows() {
    check_connection();
    // A window manager that was killed can leave its list on the root, so the list counts only
    // while a live check window exists. One that runs without a list leads to the tree walk below.
    if (wm_check_window() != None) {
        if (const auto listed = xlib::longs(display_, root_, atom("_NET_CLIENT_LIST"), XA_WINDOW))
            return *listed;
    }
    // No window manager: walk the whole tree.
    return titled_windows();
}

// Walks the tree with a stack of windows still to open. Every child is pushed, even one without a
// title or not viewable, since a client window may sit inside an untitled frame. The order is that
// of the walk, not of stacking.
std::vector<Window> XClient::titled_windows() {
    std::vector<Window> result;
    std::vector<Window> pending = {root_};
    while (!pending.empty()) {
        const Window parent = pending.back();
        pending.pop_back();
        const std::optional<xlib::Tree> tree = xlib::query_tree(display_, parent);
        // A window can vanish between being listed and being opened; its branch is then skipped.
        if (!tree)
            continue;
        for (const Window child : tree->children) {
            pending.push_back(child);
            if (child != sync_window_ && viewable(child) && !title(child).empty())
                result.push_back(child);
        }
    }
    return result;
}

std::vector<Window> XClient::windows_to_search() {
    // The client windows stay in front, so when a frame carries the same title as its client, a
    // search by title meets the listed client first.
    std::vector<Window> result = client_windows();
    // Some lists lag: pekwm adds each window only once the next one is managed.
    for (const Window window : titled_windows()) {
        if (std::find(result.begin(), result.end(), window) == result.end())
            result.push_back(window);
    }
    return result;
}

std::string XClient::title(Window window) {
    check_connection();
    const std::optional<std::string> net_name =
        xlib::text(display_, window, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
    // An empty _NET_WM_NAME counts as missing and falls through to WM_NAME.
    if (net_name && !net_name->empty())
        return *net_name;
    std::string text;
    char *name = nullptr;
    if (XFetchName(display_, window, &name) && name) {
        // Xlib allocated the name, so it is copied before being freed. Its bytes are taken as they
        // are, without conversion to UTF-8.
        text = name;
        XFree(name);
    }
    return text;
}

bool XClient::viewable(Window window) {
    check_connection();
    const std::optional<XWindowAttributes> attributes = xlib::attributes(display_, window);
    // IsViewable needs every ancestor mapped too: a mapped client inside an unmapped frame gives
    // false, as does a window that is gone.
    return attributes && attributes->map_state == IsViewable;
}

std::optional<Window> XClient::find_window(const std::string &wanted) {
    for (Window window : windows_to_search()) {
        // The window manager's list may hold windows that are not on screen, so viewability is
        // tested here as well. Of several matches the first is returned.
        if (title(window) == wanted && viewable(window))
            return window;
    }
    return std::nullopt;
}

std::map<std::string, Window> XClient::wait_for_windows(const std::vector<std::string> &titles,
                                                        std::chrono::milliseconds timeout,
                                                        bool wake) {
    std::map<std::string, Window> found;
    // The result of the poll is not used; the size of found tells success from a timeout further
    // down.
    poll_until(
        [&] {
            if (wake)
                wake_window_manager();
            pump();
            if (lost_)
                return true;
            // Each look starts afresh, so all titles must be on screen in the same look, and a
            // window that has closed since the last one does not count.
            found.clear();
            for (Window window : windows_to_search()) {
                const std::string name = title(window);
                if (std::find(titles.begin(), titles.end(), name) != titles.end() &&
                    !found.count(name) && viewable(window))
                    found[name] = window;
            }
            // found holds one window for each title, so the titles must differ: asking for the
            // same one twice gives 2 against at most 1 and runs into the timeout.
            return found.size() == titles.size();
        },
        timeout, 20ms);
    check_connection();
    if (found.size() != titles.size()) {
        std::ostringstream message;
        message << "wait_for_windows on " << name_ << ": wanted";
        for (const std::string &t : titles)
            message << " \"" << t << "\"";
        message << "; the client windows are:";
        for (Window window : client_windows())
            message << " " << hex(window) << " \"" << title(window) << "\""
                    << (viewable(window) ? " (viewable)" : " (not viewable)");
        throw std::runtime_error(message.str());
    }
    return found;
}

std::vector<Window> XClient::viewable_top_levels() {
    check_connection();
    std::vector<Window> result;
    if (const std::optional<xlib::Tree> tree = xlib::query_tree(display_, root_)) {
        // Goes one level down only, so under a window manager that reparents, these are the frames
        // and not the clients inside them.
        for (const Window child : tree->children) {
            if (child != sync_window_ && viewable(child))
                result.push_back(child);
        }
    }
    return result;
}

Window XClient::top_level(Window window) {
    check_connection();
    for (Window top = window;;) {
        const std::optional<xlib::Tree> tree = xlib::query_tree(display_, top);
        if (!tree)
            throw std::runtime_error("top_level: window " + hex(window) + " is gone");
        // For a client 0x600003 in a frame 0x400010, the first look finds the frame as parent and
        // climbs, the second finds the root and returns 0x400010. The root itself has no parent
        // and is returned as it is.
        if (tree->parent == root_ || tree->parent == no_window)
            return top;
        top = tree->parent;
    }
}

Point XClient::content_position(Window window) {
    check_connection();
    int x = 0;
    int y = 0;
    Window child = 0;
    // Translating the window's own origin gives root coordinates however deep it is nested; its
    // geometry would only give the offset from its parent.
    if (!XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child))
        throw std::runtime_error("content_position: window " + hex(window) + " is gone");
    return {x, y};
}

Rect XClient::content_rect(Window window) {
    check_connection();
    const std::optional<xlib::Geometry> g = xlib::geometry(display_, window);
    if (!g)
        throw std::runtime_error("content_rect: window " + hex(window) + " is gone");
    const Point origin = content_position(window);
    // Only the size comes from the geometry. A client at (4, 20) in a borderless frame at (100,
    // 50) starts at (104, 70), which is what content_position() returns.
    return {origin.x, origin.y, static_cast<int>(g->width), static_cast<int>(g->height)};
}

Rect XClient::frame_rect(Window window) {
    const std::optional<xlib::Geometry> g = xlib::geometry(display_, top_level(window));
    if (!g)
        throw std::runtime_error("frame_rect: window " + hex(window) + " is gone");
    // X leaves the border out of the width and height, while x and y name its outer corner. A
    // width of 200 with a border of 1 gives 202.
    return {g->x, g->y, static_cast<int>(g->width + 2 * g->border),
            static_cast<int>(g->height + 2 * g->border)};
}

std::optional<FrameExtents> XClient::frame_extents(Window window) {
    const std::vector<unsigned long> values = cardinals(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (values.size() != 4)
        return std::nullopt;
    return FrameExtents{static_cast<int>(values[0]), static_cast<int>(values[1]),
                        static_cast<int>(values[2]), static_cast<int>(values[3])};
}

bool XClient::decorated(Window window) {
    // A plain X border is enough: an unframed window 200 wide with a border of 1 compares 202 with
    // 200 and counts as decorated.
    return frame_rect(window) != content_rect(window);
}

Window XClient::focused_window() {
    check_connection();
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    // PointerRoot is a special value, not a window, so there is nothing to walk up from.
    if (focus == None || focus == PointerRoot)
        return None;
    const std::vector<Window> clients = client_windows();
    // Walk up from the focus to the first client window that contains it.
    for (Window current = focus; current != None && current != root_;) {
        // Focus often lies on a child that the client made for itself, so the nearest listed
        // ancestor stands for it.
        if (std::find(clients.begin(), clients.end(), current) != clients.end())
            return current;
        const std::optional<xlib::Tree> tree = xlib::query_tree(display_, current);
        if (!tree)
            return None;
        current = tree->parent;
    }
    return None;
}

Window XClient::active_window() {
    const std::vector<unsigned long> values = cardinals(root_, "_NET_ACTIVE_WINDOW", XA_WINDOW);
    // A property that holds 0 gives the same result as a missing one, since None is 0.
    return values.size() == 1 ? values[0] : None;
}

} // namespace gridlet::test
