// Input as from the real devices, through XTest, and the requests a pager or a client sends
// the window manager about a window.
#include "xclient.h"

#include "xlib_calls.h"

#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace gridlet::test {

using xlib::hex;

void XClient::fake_key(unsigned long keysym, bool press) {
    check_connection();
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    if (code == 0)
        throw std::runtime_error("no key for keysym " + hex(keysym));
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

void XClient::close_window(Window window) {
    send_to_root(window, atom("_NET_CLOSE_WINDOW"), CurrentTime, 2, 0);
}

void XClient::delete_window(Window window) {
    check_connection();
    XEvent event = xlib::client_message(
        window, atom("WM_PROTOCOLS"), static_cast<long>(atom("WM_DELETE_WINDOW")), CurrentTime, 0);
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

void XClient::request_move(Window window, int x, int y) {
    check_connection();
    XMoveWindow(display_, window, x, y);
    sync();
}

} // namespace gridlet::test
