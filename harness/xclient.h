// An Xlib connection that looks at and drives the windows on a display the way a user and a
// window manager would: by title, through the root window, XTest and EWMH client messages.
//
// Every wait is bounded and throws std::runtime_error with what it saw when its deadline
// passes. Losing the connection (the server was killed) does not end the test process:
// connection_lost() turns true and further requests do nothing useful, so a test that kills
// the server should drop its clients, or not use them again.
//
// Its sources, by concern: xclient.cpp the connection, its events and the handshakes with the
// window manager and clients; xclient_windows.cpp the window tree, titles, geometry and focus;
// xclient_input.cpp keys, the pointer and requests to the window manager; xclient_pixels.cpp
// what the screen shows. xlib_calls.h holds the Xlib requests they share.
#ifndef GRIDLET_HARNESS_XCLIENT_H
#define GRIDLET_HARNESS_XCLIENT_H

#include "wait.h"
#include "xtypes.h"

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Xlib's own, declared here so that tests do not get Xlib's macros (None, Bool, Status, ...);
// no_window below stands for None.
struct _XDisplay;

namespace gridlet::test {

// An X window id; 0 is none.
using Window = unsigned long;
constexpr Window no_window = 0;
using Atom = unsigned long;

class XClient {
  public:
    // Throws when the display cannot be opened or lacks XTest.
    explicit XClient(const std::string &display);
    ~XClient();
    XClient(const XClient &) = delete;
    XClient &operator=(const XClient &) = delete;

    _XDisplay *display() const { return display_; }
    Window root() const { return root_; }
    const std::string &name() const { return name_; }
    bool connection_lost() const;
    // Round trip to the server, then takes in the events it sent.
    void sync();
    bool has_extension(const std::string &name);
    // The size of screen 0, and its depth.
    Rect screen();
    int depth();

    // The window manager's check window when one runs (a live window that names itself in
    // _NET_SUPPORTING_WM_CHECK, as the root does), else no_window.
    Window wm_check_window();
    // Whether some client, a window manager, has the root's children's requests redirected to it.
    bool redirected();
    // Whether the root's _NET_SUPPORTED lists the atom of that name.
    bool supports(const char *name);
    // Blocks until the window manager (whatever redirects the root) has handled everything sent
    // to it before this call: it asks it to resize a window of ours that it does not manage,
    // which every window manager does in turn with the rest of what it was sent, and waits for
    // the resize.
    void wm_sync(std::chrono::milliseconds timeout = default_timeout);
    // The same, false instead of throwing when no answer comes in time.
    bool try_wm_sync(std::chrono::milliseconds timeout);

    // The client windows: the window manager's _NET_CLIENT_LIST when it has one, otherwise
    // every viewable window in the tree that has a title.
    std::vector<Window> client_windows();
    // _NET_WM_NAME, or else WM_NAME; "" for none.
    std::string title(Window window);
    bool viewable(Window window);
    // The viewable client window with this title, if there is one; where the window manager's
    // list lacks it, a viewable window of the tree with that title.
    std::optional<Window> find_window(const std::string &title);
    // Waits until every title belongs to a viewable client window; throws, naming what is on
    // screen, when that does not happen in time. With wake, the window manager is woken at each
    // look (see wake_window_manager).
    std::map<std::string, Window>
    wait_for_windows(const std::vector<std::string> &titles,
                     std::chrono::milliseconds timeout = default_timeout, bool wake = false);
    // Sends the window manager an event that changes nothing it manages: a property of the
    // root's that only the harness uses. Some window managers (9wm) sleep in select() with
    // events already read but not handled, or with their own requests unsent, and go on only
    // when the next event reaches them; on a virtual screen that nobody touches, none may come
    // for as long as a client waits for its window.
    void wake_window_manager();
    // The viewable children of the root, other than this connection's own.
    std::vector<Window> viewable_top_levels();
    // Children of the root that were mapped since this client connected, in order.
    const std::vector<Window> &top_level_maps();
    // What happened to children of the root since this client connected, in order.
    struct TopLevelEvent {
        enum Kind { created, moved, mapped, unmapped, destroyed } kind;
        Window window;
        Point position; // for created and moved
    };
    const std::vector<TopLevelEvent> &top_level_events();
    // The child of the root that holds the window: its frame, or the window itself.
    Window top_level(Window window);

    // The content area in root coordinates.
    Point content_position(Window window);
    Rect content_rect(Window window);
    // The outer rectangle, border included, of the window's top-level ancestor: its frame when
    // a window manager has reparented it, the window itself otherwise.
    Rect frame_rect(Window window);
    // _NET_FRAME_EXTENTS, when the window has it.
    std::optional<FrameExtents> frame_extents(Window window);
    // Whether its frame is bigger than its content.
    bool decorated(Window window);

    // The window that has input focus, resolved to the client window containing it; no_window when
    // focus is on no client window.
    Window focused_window();
    // _NET_ACTIVE_WINDOW on the root, no_window when unset.
    Window active_window();
    // The _NET_ACTIVE_WINDOW requests that clients sent since this client connected, in order,
    // with their source indication (1 an application, 2 a pager or the user).
    struct ActivationRequest {
        Window window;
        long source;
    };
    const std::vector<ActivationRequest> &activation_requests();
    // Asks the window manager to activate the window, as a pager would, and waits until it has
    // input focus and the window manager has said so in _NET_ACTIVE_WINDOW.
    void activate(Window window, std::chrono::milliseconds timeout = default_timeout);
    // Asks the window manager to close the window, as its close control does.
    void close_window(Window window);
    // Sends WM_DELETE_WINDOW to the window's client itself, as any client may.
    void delete_window(Window window);
    // Asks for the window to be moved, as its own client would (the content origin, in root
    // coordinates when it is a top-level window).
    void request_move(Window window, int x, int y);

    // XTest input, as from the real devices: keys go to the focused window.
    void press_key(unsigned long keysym);
    void release_key(unsigned long keysym);
    void tap_key(unsigned long keysym);
    void move_pointer(int x, int y);

    // Sends _NET_WM_PING to the window's client and waits for its answer: once it returns, that
    // client has read every event that reached it before the ping, and everything it sent
    // before answering has been handled by the server.
    void ping(Window window, std::chrono::milliseconds timeout = default_timeout);
    // The same for a client that may end meanwhile: false when the window is destroyed before
    // an answer comes.
    bool try_ping(Window window, std::chrono::milliseconds timeout = default_timeout);

    // Counts the synthetic ConfigureNotify events (a window manager's answers to configure
    // requests) that reach the window from now on.
    void watch_configures(Window window);
    int synthetic_configures(Window window);

    // The colour on screen at (x, y) of the window's content area.
    Rgb pixel(Window window, int x, int y);
    // A PNG of the whole screen.
    void save_screenshot(const std::string &path);

  private:
    static void on_connection_lost(_XDisplay *display, void *self);
    void check_connection() const;
    Atom atom(const char *name);
    void pump();
    // Every viewable window in the tree that has a title.
    std::vector<Window> titled_windows();
    // The client windows, then the other titled windows: where to look for a window by title.
    std::vector<Window> windows_to_search();
    // A format 32 property's items; none when the window lacks it.
    std::vector<unsigned long> cardinals(Window window, const char *property, Atom type);
    void fake_key(unsigned long keysym, bool press);
    void send_to_root(Window about, Atom type, long l0, long l1, long l2);

    _XDisplay *display_ = nullptr;
    bool lost_ = false;
    std::string name_;
    Window root_ = 0;
    // Unmapped, so never managed; the window manager carries out requests to resize it.
    Window sync_window_ = 0;
    long wakes_ = 0;
    int sync_width_ = 1;      // the width last asked for
    int sync_width_seen_ = 1; // the width it was last given

    unsigned long next_ping_ = 0x67720000;
    std::set<unsigned long> pongs_;
    std::vector<Window> top_level_maps_;
    std::vector<TopLevelEvent> top_level_events_;
    std::vector<ActivationRequest> activation_requests_;
    std::map<Window, int> synthetic_configures_;
    std::map<std::string, Atom> atoms_;
};

} // namespace gridlet::test

#endif
