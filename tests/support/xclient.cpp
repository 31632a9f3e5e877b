/*
 * Drives one X display from a test: it looks up windows, injects keys and pointer motion, sends
 * window manager requests and reads pixels. Requests go out through Xlib. sync() makes the server
 * process them, and pump() then sorts the queued events into pongs, map and top-level histories,
 * activation requests and counters that the query methods return. Methods that wait repeat this
 * under poll_until until the state they look for shows. A lost connection only sets lost_, which
 * ends those waits early and is turned into an exception by check_connection(). Failed requests
 * show as zero statuses, which the methods turn into an empty result, a skipped window or an
 * exception.
 */
#include "xclient.h"

#include "process.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace gridlet::test {

namespace {

// Windows come and go under the harness (the program exits, the window manager restarts):
// a request about a window that has just gone must not end the test process.
int ignore_x_error(Display *, XErrorEvent *) {
    // Xlib ignores this value. The failed call still reports through its own result, such as a
    // zero status or a null image, and that is what the methods below test.
    return 0;
}

// Replaces Xlib's default handler, which prints a message and exits. Once this returns, Xlib goes
// on to the exit handler of the display, which the constructor sets to on_connection_lost.
int quiet_io_error(Display *) {
    return 0;
}

// With a 64-bit long the longest text is "0x", 16 digits and the terminator, 19 bytes of the 32.
std::string hex(unsigned long value) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", value);
    return text;
}

// A channel of a TrueColor pixel, scaled to 8 bits.
int channel(unsigned long pixel, unsigned long mask) {
    // An empty mask has no lowest set bit, so the loop below would shift past the width of the
    // type.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1UL))
        ++shift;
    // Shifted down, the mask is also the channel's largest value: 0xf800 gives shift 11 and max
    // 31.
    const unsigned long max = mask >> shift;
    const unsigned long value = (pixel & mask) >> shift;
    // Adding half of max rounds to nearest. With mask 0xf800, pixel 0x8000 has value 16, and (16 *
    // 255 + 15) / 31 gives 132; the full value 31 gives exactly 255. An 8-bit channel comes back
    // unchanged.
    return static_cast<int>((value * 255UL + max / 2) / max);
}

} // namespace

std::ostream &operator<<(std::ostream &os, const Point &p) {
    return os << "(" << p.x << ", " << p.y << ")";
}

std::ostream &operator<<(std::ostream &os, const Rect &r) {
    return os << r.width << "x" << r.height << " at (" << r.x << ", " << r.y << ")";
}

std::ostream &operator<<(std::ostream &os, const FrameExtents &e) {
    return os << "{left " << e.left << ", right " << e.right << ", top " << e.top << ", bottom "
              << e.bottom << "}";
}

std::ostream &operator<<(std::ostream &os, const Rgb &c) {
    return os << "rgb(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

XClient::XClient(const std::string &display) : name_(display) {
    // Both handlers belong to the whole process, not to one display, and are in place before the
    // first connection is tried.
    XSetErrorHandler(ignore_x_error);
    XSetIOErrorHandler(quiet_io_error);
    display_ = XOpenDisplay(display.c_str());
    if (!display_)
        throw std::runtime_error("cannot open X display " + display);
    // Without this, Xlib would end the process after an I/O error. It keeps the pointer to this
    // object, so the object must stay at its address while the connection is open.
    XSetIOErrorExitHandler(display_, on_connection_lost, this);
    int event_base = 0;
    int error_base = 0;
    int major = 0;
    int minor = 0;
    // fake_key() and move_pointer() depend on XTest, so its absence is reported here. The
    // destructor does not run when a constructor throws, hence the explicit close.
    if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor)) {
        XCloseDisplay(display_);
        throw std::runtime_error("X display " + display + " has no XTest extension");
    }
    root_ = DefaultRootWindow(display_);
    // Pongs arrive as client messages to the root; maps of top-level windows show here too.
    XSelectInput(display_, root_, SubstructureNotifyMask);
    // Its resizes show as ConfigureNotify events about a child of the root.
    sync_window_ = XCreateSimpleWindow(display_, root_, 0, 0, 1, 1, 0, 0, 0);
    // Makes the server act on the event selection and the window creation before the constructor
    // returns; pump() drops the creation event of the helper window.
    sync();
}

XClient::~XClient() {
    // A dead connection cannot be closed cleanly; its memory goes with the test process.
    if (!lost_)
        XCloseDisplay(display_);
}

// Runs inside whichever Xlib call met the error, so it only records the loss and leaves throwing
// to check_connection(), outside Xlib's C code.
void XClient::on_connection_lost(Display *, void *self) {
    static_cast<XClient *>(self)->lost_ = true;
}

bool XClient::connection_lost() const {
    return lost_;
}

// Called before requests, and again after each poll that lost_ can end, because such a poll
// returns true without the awaited state being there.
void XClient::check_connection() const {
    if (lost_)
        throw std::runtime_error("the connection to X display " + name_ + " was lost");
}

// The round trip ensures that the server has handled every earlier request of this client and that
// the events they caused are in the queue. False keeps those events, and pump() files them. Work
// that another client still has to do is not covered; see wm_sync() and ping().
void XClient::sync() {
    check_connection();
    XSync(display_, False);
    pump();
}

bool XClient::has_extension(const std::string &name) {
    check_connection();
    int opcode = 0;
    int event = 0;
    int error = 0;
    return XQueryExtension(display_, name.c_str(), &opcode, &event, &error);
}

// Xlib answers from what it learned when the connection was opened, without asking the server.
Rect XClient::screen() {
    check_connection();
    const int number = DefaultScreen(display_);
    return {0, 0, DisplayWidth(display_, number), DisplayHeight(display_, number)};
}

int XClient::depth() {
    check_connection();
    return DefaultDepth(display_, DefaultScreen(display_));
}

// Cached by name, since interning takes a round trip and pump() asks for atoms while handling
// client messages. False creates the atom if it does not exist yet, so a name nobody has used
// still gets a value.
Atom XClient::atom(const char *name) {
    auto found = atoms_.find(name);
    if (found != atoms_.end())
        return found->second;
    const Atom value = XInternAtom(display_, name, False);
    atoms_[name] = value;
    return value;
}

// Takes events only while some are pending, so it never blocks waiting for one. lost_ is tested on
// each turn because the connection can fail inside any of these calls.
void XClient::pump() {
    while (!lost_ && XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        switch (event.type) {
        case ClientMessage:
            // A client answers a ping by sending the same message back to the root. Item 1 carries
            // the cookie that try_ping() put there, which tells one ping from another.
            if (event.xclient.window == root_ &&
                event.xclient.message_type == atom("WM_PROTOCOLS") &&
                static_cast<Atom>(event.xclient.data.l[0]) == atom("_NET_WM_PING"))
                pongs_.insert(static_cast<unsigned long>(event.xclient.data.l[1]));
            // These are sent to the root with the substructure mask this client selected, so it
            // sees requests from the program and also those that its own activate() sends. Item 0
            // is the source of the request.
            if (event.xclient.message_type == atom("_NET_ACTIVE_WINDOW"))
                activation_requests_.push_back({event.xclient.window, event.xclient.data.l[0]});
            break;
        case CreateNotify:
            // The helper window is left out so that the histories hold only windows from
            // elsewhere.
            if (event.xcreatewindow.parent == root_ && event.xcreatewindow.window != sync_window_)
                top_level_events_.push_back({TopLevelEvent::created,
                                             event.xcreatewindow.window,
                                             {event.xcreatewindow.x, event.xcreatewindow.y}});
            break;
        case MapNotify:
            // A window given to watch_configures() reports its own map as well, with event naming
            // the window itself. Accepting only the root's report records each map once.
            if (event.xmap.event == root_ && event.xmap.window != sync_window_) {
                top_level_maps_.push_back(event.xmap.window);
                top_level_events_.push_back({TopLevelEvent::mapped, event.xmap.window, {}});
            }
            break;
        case UnmapNotify:
            if (event.xunmap.event == root_)
                top_level_events_.push_back({TopLevelEvent::unmapped, event.xunmap.window, {}});
            break;
        case DestroyNotify:
            if (event.xdestroywindow.event == root_)
                top_level_events_.push_back(
                    {TopLevelEvent::destroyed, event.xdestroywindow.window, {}});
            break;
        case ConfigureNotify:
            // A real event about the helper window is the answer try_wm_sync() waits for. For
            // other children of the root every real configure is recorded as moved, even one that
            // changed only the size.
            if (!event.xconfigure.send_event && event.xconfigure.event == root_ &&
                event.xconfigure.window == sync_window_)
                sync_width_seen_ = event.xconfigure.width;
            else if (!event.xconfigure.send_event && event.xconfigure.event == root_)
                top_level_events_.push_back({TopLevelEvent::moved,
                                             event.xconfigure.window,
                                             {event.xconfigure.x, event.xconfigure.y}});
            // Sent events are the ones a window manager addresses to a client window to tell it
            // its root position. They count only for windows registered by watch_configures().
            if (event.xconfigure.send_event && event.xconfigure.event == event.xconfigure.window) {
                auto watched = synthetic_configures_.find(event.xconfigure.window);
                if (watched != synthetic_configures_.end())
                    ++watched->second;
            }
            break;
        default:
            break;
        }
    }
}

// Reads a property of 32-bit items, at most 4096 of them. A missing property, another type or
// format and a vanished window all give an empty list, so callers that need an exact count test
// the size.
std::vector<unsigned long> XClient::cardinals(Window window, Atom property, Atom type) {
    check_connection();
    Atom actual_type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display_, window, property, 0, 4096, False, type, &actual_type, &format,
                           &count, &after, &data) == Success &&
        data && actual_type == type && format == 32) {
        // Format 32 properties come back as longs, whatever the width of long.
        const unsigned long *items = reinterpret_cast<const unsigned long *>(data);
        values.assign(items, items + count);
    }
    // Freed outside the branch because the call can hand back a buffer even when type or format
    // did not match.
    if (data)
        XFree(data);
    return values;
}

// Sends a window manager request: the event goes to the root, while its window field names the
// window it is about. The two substructure masks are what get it to the window manager, which
// listens on the root. No reply is awaited, so the flush is needed to push it out.
void XClient::send_to_root(Window about, Atom type, long l0, long l1, long l2) {
    check_connection();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = about;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = l0;
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display_);
}

// Gives the window by which a running window manager identifies itself, or None. The root must
// name exactly one window, and that window must name itself in the same property.
Window XClient::wm_check_window() {
    const std::vector<unsigned long> from_root =
        cardinals(root_, atom("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW);
    if (from_root.size() != 1)
        return None;
    // A killed window manager leaves the root property naming a window that no longer exists.
    const std::vector<unsigned long> from_check =
        cardinals(from_root[0], atom("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW);
    if (from_check.size() != 1 || from_check[0] != from_root[0])
        return None;
    return from_root[0];
}

// True while some client has selected substructure redirection on the root, as window managers do.
// Unlike wm_check_window(), this needs no properties to be set.
bool XClient::redirected() {
    check_connection();
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, root_, &attributes) &&
           (attributes.all_event_masks & SubstructureRedirectMask);
}

// Resizes the helper window, a child of the root. The server passes the request to the window
// manager, and the resulting ConfigureNotify shows that it has worked through its events up to
// that point. False means no window manager or no answer in time.
bool XClient::try_wm_sync(std::chrono::milliseconds timeout) {
    // Without a window manager the server would resize the window itself, and the answer would
    // prove nothing.
    if (wm_check_window() == no_window)
        return false;
    // A width of its own for each request, so that carrying out an earlier one does not count.
    sync_width_ = sync_width_ % 100 + 1;
    // Widths run from 1 to 100 and then start again. The width last seen is skipped, since the
    // wait would end at once: after 100 comes 1, and if 1 was last seen, 2 is used.
    if (sync_width_ == sync_width_seen_)
        sync_width_ = sync_width_ % 100 + 1;
    XResizeWindow(display_, sync_window_, static_cast<unsigned>(sync_width_), 1);
    const bool answered = poll_until(
        [&] {
            sync();
            return lost_ || sync_width_seen_ == sync_width_;
        },
        timeout);
    check_connection();
    return answered;
}

// The throwing form of try_wm_sync(); the first test only gives an absent window manager a message
// of its own.
void XClient::wm_sync(std::chrono::milliseconds timeout) {
    if (wm_check_window() == no_window)
        throw std::runtime_error("wm_sync: no window manager runs on " + name_);
    if (!try_wm_sync(timeout))
        throw std::runtime_error("wm_sync: the window manager on " + name_ +
                                 " did not carry out a resize request in time");
}

// Lists the windows of programs, without the frames around them when a window manager keeps a
// list. Otherwise it falls back to viewable windows with a title, found anywhere in the tree.
std::vector<Window> XClient::client_windows() {
    check_connection();
    std::vector<Window> result;
    if (wm_check_window() != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        // Reads zero items just to learn whether the property exists with the right type.
        // cardinals() returns an empty list both for an empty property and for a missing one, and
        // only the missing one should lead to the tree walk.
        const bool listed =
            XGetWindowProperty(display_, root_, atom("_NET_CLIENT_LIST"), 0, 0, False, XA_WINDOW,
                               &type, &format, &count, &after, &data) == Success &&
            type == XA_WINDOW;
        if (data)
            XFree(data);
        if (listed) {
            for (unsigned long w : cardinals(root_, atom("_NET_CLIENT_LIST"), XA_WINDOW))
                result.push_back(w);
            return result;
        }
    }
    // No window manager: walk the whole tree.
    std::vector<Window> pending = {root_};
    while (!pending.empty()) {
        const Window parent = pending.back();
        pending.pop_back();
        Window root_return = 0;
        Window parent_return = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        // The window has gone since its parent was queried; the walk continues with the rest.
        if (!XQueryTree(display_, parent, &root_return, &parent_return, &children, &count))
            continue;
        for (unsigned int i = 0; i < count; ++i) {
            // Children are followed whether or not they qualify themselves, so a titled window
            // inside an untitled one is still found.
            pending.push_back(children[i]);
            if (children[i] != sync_window_ && viewable(children[i]) && !title(children[i]).empty())
                result.push_back(children[i]);
        }
        if (children)
            XFree(children);
    }
    return result;
}

// Prefers the UTF-8 title, of which it reads up to 1024 units of four bytes, 4096 bytes. When that
// is missing or empty it takes the older WM_NAME; a window with neither, or one that is gone,
// gives an empty string.
std::string XClient::title(Window window) {
    check_connection();
    Atom actual_type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::string text;
    if (XGetWindowProperty(display_, window, atom("_NET_WM_NAME"), 0, 1024, False,
                           atom("UTF8_STRING"), &actual_type, &format, &count, &after,
                           &data) == Success &&
        data && format == 8)
        text.assign(reinterpret_cast<const char *>(data), count);
    if (data)
        XFree(data);
    if (!text.empty())
        return text;
    char *name = nullptr;
    if (XFetchName(display_, window, &name) && name) {
        text = name;
        XFree(name);
    }
    return text;
}

// Viewable means that the window and all its ancestors are mapped, so a mapped window inside an
// unmapped frame gives false, as does a window that is gone.
bool XClient::viewable(Window window) {
    check_connection();
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, window, &attributes) &&
           attributes.map_state == IsViewable;
}

std::optional<Window> XClient::find_window(const std::string &wanted) {
    for (Window window : client_windows()) {
        if (title(window) == wanted && viewable(window))
            return window;
    }
    return std::nullopt;
}

// The titles must differ from each other: found is keyed by title, so asking for "a" twice yields
// one entry against a wanted size of two and ends in the timeout.
std::map<std::string, Window> XClient::wait_for_windows(const std::vector<std::string> &titles,
                                                        std::chrono::milliseconds timeout) {
    std::map<std::string, Window> found;
    poll_until(
        [&] {
            pump();
            if (lost_)
                return true;
            // Each round starts afresh, so a window seen earlier that has since closed or been
            // hidden does not count.
            found.clear();
            for (Window window : client_windows()) {
                const std::string name = title(window);
                if (std::find(titles.begin(), titles.end(), name) != titles.end() &&
                    !found.count(name) && viewable(window))
                    found[name] = window;
            }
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

// Direct children of the root in stacking order, lowest first. Under a window manager these
// include its frames, and untitled windows such as menus count too.
std::vector<Window> XClient::viewable_top_levels() {
    check_connection();
    std::vector<Window> result;
    Window root_return = 0;
    Window parent_return = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display_, root_, &root_return, &parent_return, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            if (children[i] != sync_window_ && viewable(children[i]))
                result.push_back(children[i]);
        }
        if (children)
            XFree(children);
    }
    return result;
}

// The reference is to the live history, which later calls extend; copy it or note its size to
// compare before and after.
const std::vector<Window> &XClient::top_level_maps() {
    sync();
    return top_level_maps_;
}

const std::vector<XClient::TopLevelEvent> &XClient::top_level_events() {
    sync();
    return top_level_events_;
}

// Climbs from parent to parent until the next one is the root. For a window in a frame this gives
// the frame, for an unframed one the window itself.
Window XClient::top_level(Window window) {
    check_connection();
    Window top = window;
    for (;;) {
        Window root_return = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, top, &root_return, &parent, &children, &count))
            throw std::runtime_error("top_level: window " + hex(window) + " is gone");
        if (children)
            XFree(children);
        if (parent == root_ || parent == no_window)
            return top;
        top = parent;
    }
}

Point XClient::content_position(Window window) {
    check_connection();
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child))
        throw std::runtime_error("content_position: window " + hex(window) + " is gone");
    return {x, y};
}

Rect XClient::content_rect(Window window) {
    check_connection();
    Window root_return = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    // The position returned here is relative to the parent, which may be a frame, so only the size
    // is used and content_position() supplies the root coordinates.
    if (!XGetGeometry(display_, window, &root_return, &x, &y, &width, &height, &border, &depth))
        throw std::runtime_error("content_rect: window " + hex(window) + " is gone");
    const Point origin = content_position(window);
    return {origin.x, origin.y, static_cast<int>(width), static_cast<int>(height)};
}

Rect XClient::frame_rect(Window window) {
    const Window top = top_level(window);
    Window root_return = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    if (!XGetGeometry(display_, top, &root_return, &x, &y, &width, &height, &border, &depth))
        throw std::runtime_error("frame_rect: window " + hex(window) + " is gone");
    // The top-level window's parent is the root, so x and y are already root coordinates of its
    // outer corner. The size excludes the border, which is added on both sides: width 300 with
    // border 1 gives 302.
    return {x, y, static_cast<int>(width + 2 * border), static_cast<int>(height + 2 * border)};
}

std::optional<FrameExtents> XClient::frame_extents(Window window) {
    const std::vector<unsigned long> values =
        cardinals(window, atom("_NET_FRAME_EXTENTS"), XA_CARDINAL);
    if (values.size() != 4)
        return std::nullopt;
    // The property lists its values as left, right, top, bottom.
    return FrameExtents{static_cast<int>(values[0]), static_cast<int>(values[1]),
                        static_cast<int>(values[2]), static_cast<int>(values[3])};
}

// Content of 300x200 at (5, 25) in a frame of 310x230 at (0, 0) differs, so it is decorated. An
// unframed window without a border has equal rectangles.
bool XClient::decorated(Window window) {
    return frame_rect(window) != content_rect(window);
}

// x and y count from the content's top left corner. The read goes through the root, so it gives
// what the screen shows there, including another window lying on top. A point off the screen makes
// the request fail and throws.
Rgb XClient::pixel(Window window, int x, int y) {
    const Point origin = content_position(window);
    XImage *image =
        XGetImage(display_, root_, origin.x + x, origin.y + y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("pixel: cannot read the screen at " +
                                 std::to_string(origin.x + x) + ", " +
                                 std::to_string(origin.y + y));
    const unsigned long value = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    const Visual *visual = DefaultVisual(display_, DefaultScreen(display_));
    return {channel(value, visual->red_mask), channel(value, visual->green_mask),
            channel(value, visual->blue_mask)};
}

Window XClient::focused_window() {
    check_connection();
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    // PointerRoot is a mode in which the focus follows the pointer, not a window that could be
    // looked up.
    if (focus == None || focus == PointerRoot)
        return None;
    const std::vector<Window> clients = client_windows();
    // Walk up from the focus to the first client window that contains it.
    for (Window current = focus; current != None && current != root_;) {
        if (std::find(clients.begin(), clients.end(), current) != clients.end())
            return current;
        Window root_return = 0;
        Window parent = None;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, current, &root_return, &parent, &children, &count))
            return None;
        if (children)
            XFree(children);
        current = parent;
    }
    return None;
}

// What the window manager announces, which can briefly differ from the input focus that
// focused_window() reads.
Window XClient::active_window() {
    const std::vector<unsigned long> values =
        cardinals(root_, atom("_NET_ACTIVE_WINDOW"), XA_WINDOW);
    return values.size() == 1 ? values[0] : None;
}

const std::vector<XClient::ActivationRequest> &XClient::activation_requests() {
    sync();
    return activation_requests_;
}

// Waits for both the focus and the property, so that on return neither still shows the old window.
// Needs a running window manager to carry out the request.
void XClient::activate(Window window, std::chrono::milliseconds timeout) {
    // Source 2: a request on the user's behalf, which focus stealing prevention lets through.
    send_to_root(window, atom("_NET_ACTIVE_WINDOW"), 2, CurrentTime, 0);
    // The window manager gives the focus first and says so once the server has told it.
    const bool done = poll_until(
        [&] { return lost_ || (focused_window() == window && active_window() == window); }, timeout,
        10ms);
    check_connection();
    if (!done)
        throw std::runtime_error("activate: window " + hex(window) + " \"" + title(window) +
                                 "\" did not become the active window; the focus is on " +
                                 hex(focused_window()) + ", _NET_ACTIVE_WINDOW names " +
                                 hex(active_window()));
}

// Here the time comes first and the source second, the reverse of the order in activate(). It
// returns without waiting for the window to close.
void XClient::close_window(Window window) {
    send_to_root(window, atom("_NET_CLOSE_WINDOW"), CurrentTime, 2, 0);
}

// Under a window manager the server redirects the move of a top-level window to it, and sync()
// does not wait for that; wm_sync() afterwards does.
void XClient::request_move(Window window, int x, int y) {
    check_connection();
    XMoveWindow(display_, window, x, y);
    sync();
}

void XClient::fake_key(unsigned long keysym, bool press) {
    check_connection();
    // Finds the physical key only, without the modifiers the symbol may need: on a usual layout
    // the symbols for "a" and "A" give the same key, and Shift must be pressed separately.
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    if (code == 0)
        throw std::runtime_error("no key for keysym " + hex(keysym));
    // The server treats this as real input, so it goes wherever the focus is, and a pressed key
    // stays down until it is released.
    XTestFakeKeyEvent(display_, code, press ? True : False, CurrentTime);
    sync();
}

void XClient::press_key(unsigned long keysym) {
    fake_key(keysym, true);
}

void XClient::release_key(unsigned long keysym) {
    fake_key(keysym, false);
}

void XClient::tap_key(unsigned long keysym) {
    press_key(keysym);
    release_key(keysym);
}

void XClient::move_pointer(int x, int y) {
    check_connection();
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    sync();
}

// Returns true once the window's client has answered, which shows that its event loop has reached
// this message; false if the window was destroyed first. A client that stays silent throws.
bool XClient::try_ping(Window window, std::chrono::milliseconds timeout) {
    check_connection();
    // Each ping has its own number, so a late answer to one that timed out cannot pass for the
    // answer to a later one.
    const unsigned long cookie = next_ping_++;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(atom("_NET_WM_PING"));
    event.xclient.data.l[1] = static_cast<long>(cookie);
    event.xclient.data.l[2] = static_cast<long>(window);
    // No event mask: the message goes to the client that made the window.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
    bool gone = false;
    const bool done = poll_until(
        [&] {
            sync();
            if (lost_ || pongs_.count(cookie) != 0)
                return true;
            XWindowAttributes attributes;
            // Tested after the pong, so an answer that arrived before the window was destroyed
            // still counts.
            gone = !XGetWindowAttributes(display_, window, &attributes);
            return gone;
        },
        timeout);
    check_connection();
    if (gone)
        return false;
    if (!done)
        throw std::runtime_error("ping: the client of window " + hex(window) + " \"" +
                                 title(window) + "\" did not answer in time");
    pongs_.erase(cookie);
    return true;
}

void XClient::ping(Window window, std::chrono::milliseconds timeout) {
    if (!try_ping(window, timeout))
        throw std::runtime_error("ping: window " + hex(window) +
                                 " was destroyed before its client answered");
}

void XClient::watch_configures(Window window) {
    check_connection();
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes))
        throw std::runtime_error("watch_configures: window " + hex(window) + " is gone");
    // XSelectInput replaces this client's whole mask for the window, so the events already
    // selected are kept by adding to them.
    XSelectInput(display_, window, attributes.your_event_mask | StructureNotifyMask);
    sync();
    // Set after the sync, so events already on their way are not counted. Calling this again for
    // the same window restarts its count at zero.
    synthetic_configures_[window] = 0;
}

int XClient::synthetic_configures(Window window) {
    sync();
    auto found = synthetic_configures_.find(window);
    // A window that was never watched gives 0, just like a watched one that received nothing.
    return found == synthetic_configures_.end() ? 0 : found->second;
}

void XClient::save_screenshot(const std::string &path) {
    // The screenshot is taken by a separate program over its own connection, so this client's
    // requests must have reached the server first.
    sync();
    Process import({"import", "-display", name_, "-window", "root", path});
    const std::optional<ExitStatus> status = import.wait_for_exit(60s);
    // An empty status means the program was still running after 60 seconds; that and any exit code
    // other than 0 throw, with its error output in the message.
    if (!status || !status->exited_with(0))
        throw std::runtime_error("save_screenshot " + path + ": import " +
                                 (status ? status->describe() : std::string("timed out")) + ": " +
                                 import.stderr_text());
}

} // namespace gridlet::test
