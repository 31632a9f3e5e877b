// The connection: opening it, losing it, round trips, the events it takes in, and the
// handshakes with the window manager and other clients (the sync resize and pings).
#include "xclient.h"

#include "xlib_calls.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <stdexcept>

namespace gridlet::test {

using xlib::hex;

namespace {

// Windows come and go under the harness (the program exits, the window manager restarts):
// a request about a window that has just gone must not end the test process.
int ignore_x_error(Display *, XErrorEvent *) {
    return 0;
}

// Xlib calls this when a connection breaks. The default handler prints a message and exits. Once
// this one returns, Xlib calls the display's exit handler, which the constructor sets to
// on_connection_lost.
int quiet_io_error(Display *) {
    return 0;
}

} // namespace

XClient::XClient(const std::string &display) : name_(display) {
    // Both handlers belong to the whole process, not to one display, so they also apply to any
    // other Xlib connection in it. Each XClient sets the same two again.
    XSetErrorHandler(ignore_x_error);
    XSetIOErrorHandler(quiet_io_error);
    display_ = XOpenDisplay(display.c_str());
    if (!display_)
        throw std::runtime_error("cannot open X display " + display);
    // Without an exit handler of its own, a display that loses its server makes Xlib end the
    // process. Xlib keeps the this pointer, so the object has to stay at its address while the
    // display is open.
    XSetIOErrorExitHandler(display_, on_connection_lost, this);
    int event_base = 0;
    int error_base = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor)) {
        // The destructor does not run for an object whose constructor throws, so the display is
        // closed here.
        XCloseDisplay(display_);
        throw std::runtime_error("X display " + display + " has no XTest extension");
    }
    root_ = DefaultRootWindow(display_);
    // Pongs arrive as client messages to the root; maps of top-level windows show here too.
    XSelectInput(display_, root_, SubstructureNotifyMask);
    // Its resizes show as ConfigureNotify events about a child of the root.
    sync_window_ = XCreateSimpleWindow(display_, root_, 0, 0, 1, 1, 0, 0, 0);
    // Once this round trip is over the server has the event selection, so no later map of a
    // top-level window is missed. It also takes in the creation of sync_window_, which pump() can
    // tell apart because the id is already stored.
    sync();
}

XClient::~XClient() {
    // A dead connection cannot be closed cleanly; its memory goes with the test process.
    if (!lost_)
        XCloseDisplay(display_);
}

void XClient::on_connection_lost(Display *, void *self) {
    // Runs inside whichever Xlib call met the failure. It only sets the flag and returns, so that
    // call returns to its caller, and the exception comes from the next check_connection().
    static_cast<XClient *>(self)->lost_ = true;
}

bool XClient::connection_lost() const {
    return lost_;
}

void XClient::check_connection() const {
    if (lost_)
        throw std::runtime_error("the connection to X display " + name_ + " was lost");
}

// A connection lost during XSync does not throw here: pump() stops at once and sync() returns with
// lost_ set. Polling code therefore tests lost_ after calling it. False keeps the queued events
// for pump() instead of discarding them.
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

Rect XClient::screen() {
    check_connection();
    const int number = DefaultScreen(display_);
    // Xlib keeps these sizes from the time of connecting; no request is made, so a screen resized
    // later would not show here.
    return {0, 0, DisplayWidth(display_, number), DisplayHeight(display_, number)};
}

int XClient::depth() {
    check_connection();
    return DefaultDepth(display_, DefaultScreen(display_));
}

Atom XClient::atom(const char *name) {
    auto found = atoms_.find(name);
    if (found != atoms_.end())
        return found->second;
    // The first use of a name costs a round trip, later ones only the map lookup. False creates an
    // atom that does not exist yet, so a name nobody has used still gets a value.
    const Atom value = XInternAtom(display_, name, False);
    atoms_[name] = value;
    return value;
}

std::vector<unsigned long> XClient::cardinals(Window window, const char *property, Atom type) {
    check_connection();
    // A property that cannot be read becomes an empty list, so callers check the size before they
    // index.
    return xlib::longs(display_, window, atom(property), type)
        .value_or(std::vector<unsigned long>{});
}

void XClient::pump() {
    // XPending also sends buffered requests and reads what has arrived. XNextEvent runs only when
    // an event is queued, so the loop does not block waiting for one.
    while (!lost_ && XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        switch (event.type) {
        case ClientMessage:
            // A client answers a ping by sending the same message back with the root as its
            // window. Item 1 is still the cookie that try_ping() put there and looks for in
            // pongs_.
            if (event.xclient.window == root_ &&
                event.xclient.message_type == atom("WM_PROTOCOLS") &&
                static_cast<Atom>(event.xclient.data.l[0]) == atom("_NET_WM_PING"))
                pongs_.insert(static_cast<unsigned long>(event.xclient.data.l[1]));
            // Here the window field names the window to activate, not the root. Requests that
            // activate() sends come back to this connection too and are listed with source 2.
            if (event.xclient.message_type == atom("_NET_ACTIVE_WINDOW"))
                activation_requests_.push_back({event.xclient.window, event.xclient.data.l[0]});
            break;
        case CreateNotify:
            if (event.xcreatewindow.parent == root_ && event.xcreatewindow.window != sync_window_)
                top_level_events_.push_back({TopLevelEvent::created,
                                             event.xcreatewindow.window,
                                             {event.xcreatewindow.x, event.xcreatewindow.y}});
            break;
        case MapNotify:
            // A window given to watch_configures() reports its own map a second time, with itself
            // as the event window. Taking only the root's report lists each map once.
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
            // Only a real event proves that the server carried out the resize; a synthetic one is
            // just a message from another client.
            if (!event.xconfigure.send_event && event.xconfigure.event == root_ &&
                event.xconfigure.window == sync_window_)
                sync_width_seen_ = event.xconfigure.width;
            else if (!event.xconfigure.send_event && event.xconfigure.event == root_)
                top_level_events_.push_back({TopLevelEvent::moved,
                                             event.xconfigure.window,
                                             {event.xconfigure.x, event.xconfigure.y}});
            if (event.xconfigure.send_event && event.xconfigure.event == event.xconfigure.window) {
                auto watched = synthetic_configures_.find(event.xconfigure.window);
                // Only windows that watch_configures() entered are counted; the lookup adds no
                // entry for others.
                if (watched != synthetic_configures_.end())
                    ++watched->second;
            }
            break;
        default:
            break;
        }
    }
}

const std::vector<Window> &XClient::top_level_maps() {
    sync();
    // This is the live list, not a copy: later calls that take in events make it grow. To compare
    // before and after, keep the size or a copy.
    return top_level_maps_;
}

const std::vector<XClient::TopLevelEvent> &XClient::top_level_events() {
    sync();
    return top_level_events_;
}

const std::vector<XClient::ActivationRequest> &XClient::activation_requests() {
    sync();
    return activation_requests_;
}

void XClient::send_to_root(Window about, Atom type, long l0, long l1, long l2) {
    check_connection();
    XEvent event = xlib::client_message(about, type, l0, l1, l2);
    // The two masks deliver the message to the client that redirects the root and to those that
    // watch its children, this connection among them.
    XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display_);
}

Window XClient::wm_check_window() {
    const std::vector<unsigned long> from_root =
        cardinals(root_, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (from_root.size() != 1)
        return None;
    // A killed window manager leaves the root property naming a window that no longer exists.
    const std::vector<unsigned long> from_check =
        cardinals(from_root[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    // If the root names 0x400001, that window must name 0x400001 as well. An id that has since
    // gone to an unrelated window fails this test.
    if (from_check.size() != 1 || from_check[0] != from_root[0])
        return None;
    return from_root[0];
}

bool XClient::redirected() {
    check_connection();
    const std::optional<XWindowAttributes> root = xlib::attributes(display_, root_);
    // all_event_masks joins the selections of all clients. This connection never selects the
    // redirect on the root, so the bit must come from another one.
    return root && (root->all_event_masks & SubstructureRedirectMask);
}

bool XClient::supports(const char *name) {
    const std::vector<unsigned long> listed = cardinals(root_, "_NET_SUPPORTED", XA_ATOM);
    return std::find(listed.begin(), listed.end(), atom(name)) != listed.end();
}

bool XClient::try_wm_sync(std::chrono::milliseconds timeout) {
    // Without a window manager the server would carry out the resize itself.
    if (!redirected())
        return false;
    // A width of its own for each request, so that carrying out an earlier one does not count.
    sync_width_ = sync_width_ % 100 + 1;
    // Widths run from 1 to 100 and then start again at 1. After many unanswered requests the next
    // width can equal the last one seen: with 5 seen and 4 asked for, the next would be 5, and the
    // wait would end at once without an answer. It becomes 6 instead.
    if (sync_width_ == sync_width_seen_)
        sync_width_ = sync_width_ % 100 + 1;
    XResizeWindow(display_, sync_window_, static_cast<unsigned>(sync_width_), 1);
    const bool answered = poll_until(
        [&] {
            sync();
            return lost_ || sync_width_seen_ == sync_width_;
        },
        timeout);
    // A lost connection also ends the poll with true, so it has to throw here before that is
    // returned as an answer.
    check_connection();
    return answered;
}

void XClient::wake_window_manager() {
    check_connection();
    // Xlib reads format 32 data as an array of long, even where long has 64 bits, so the value
    // must not be an int.
    const long wakes = ++wakes_;
    XChangeProperty(display_, root_, atom("GRIDLET_HARNESS_WAKE"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&wakes), 1);
    XFlush(display_);
}

void XClient::wm_sync(std::chrono::milliseconds timeout) {
    // try_wm_sync() returns false both without a window manager and on a timeout. Asking first
    // gives each case its own message.
    if (!redirected())
        throw std::runtime_error("wm_sync: no window manager runs on " + name_);
    if (!try_wm_sync(timeout))
        throw std::runtime_error("wm_sync: the window manager on " + name_ +
                                 " did not carry out a resize request in time");
}

bool XClient::try_ping(Window window, std::chrono::milliseconds timeout) {
    check_connection();
    // Each ping has its own cookie, so a late answer to one that timed out cannot pass for the
    // answer to this one.
    const unsigned long cookie = next_ping_++;
    XEvent event =
        xlib::client_message(window, atom("WM_PROTOCOLS"), static_cast<long>(atom("_NET_WM_PING")),
                             static_cast<long>(cookie), static_cast<long>(window));
    // No event mask: the message goes to the client that made the window.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
    bool gone = false;
    const bool done = poll_until(
        [&] {
            sync();
            // The answer is looked for before the window is: a client that answers and then
            // destroys its window counts as having answered.
            if (lost_ || pongs_.count(cookie) != 0)
                return true;
            gone = !xlib::attributes(display_, window);
            return gone;
        },
        timeout);
    // Comes before gone is used, because on a lost connection the attributes can be missing
    // although nobody destroyed the window.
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
    const std::optional<XWindowAttributes> current = xlib::attributes(display_, window);
    if (!current)
        throw std::runtime_error("watch_configures: window " + hex(window) + " is gone");
    // XSelectInput replaces this connection's whole mask for the window, so the new bit is added
    // to what it had already selected.
    XSelectInput(display_, window, current->your_event_mask | StructureNotifyMask);
    // Events already on their way are taken in before the count is set to 0, so they are left out.
    // Watching a window again restarts its count.
    sync();
    synthetic_configures_[window] = 0;
}

int XClient::synthetic_configures(Window window) {
    sync();
    auto found = synthetic_configures_.find(window);
    return found == synthetic_configures_.end() ? 0 : found->second;
}

} // namespace gridlet::test
