// A real window manager on a test's own display, configured so that nothing but the program's
// own requests moves or focuses its windows.
#ifndef GRIDLET_HARNESS_WINDOW_MANAGER_H
#define GRIDLET_HARNESS_WINDOW_MANAGER_H

#include "process.h"
#include "temp_dir.h"

#include <signal.h>

#include <memory>
#include <optional>
#include <string>

namespace gridlet::test {

class WindowManager {
  public:
    enum class Kind {
        openbox,
        // Lists _NET_REQUEST_FRAME_EXTENTS as supported but never answers it.
        fluxbox,
        jwm,
        // With its stock configuration: no EWMH at all (no check window, no frame extents, no
        // activation), title bars on every window, and new windows placed by hand, the server
        // grabbed, unless their position is marked as user-specified.
        twm,
        // With its stock configuration: EWMH without _NET_REQUEST_FRAME_EXTENTS.
        blackbox,
        // These three with their stock configurations, xfwm4 without its compositor and with a
        // session bus of its own for its settings daemon.
        icewm,
        xfwm4,
        metacity,
        // With their stock configurations, no EWMH either. windowlab frames every window, a
        // title bar above its content; 9wm frames every window and puts each new one where the
        // pointer is.
        windowlab,
        nine_wm,
    };

    // Starts the window manager on display and waits until it manages the screen and answers
    // requests: it redirects the root's children to itself, its check window is up where it
    // has one, and it carries out a configure request. Throws, with its output, when it does not.
    explicit WindowManager(std::string display, Kind kind = Kind::openbox);
    ~WindowManager();
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    Kind kind() const { return kind_; }
    // "openbox", "fluxbox", "jwm", "twm", ..., "9wm"
    static const char *name(Kind kind);
    // Whether it names itself through _NET_SUPPORTING_WM_CHECK; twm, windowlab and 9wm do not.
    static bool has_check_window(Kind kind);
    pid_t pid() const;
    bool running() const;
    // Sends sig and waits until the window manager has ended and the server has dropped it:
    // its windows are back with the root, and no window manager shows on the display (no check
    // window, and nobody redirects the root).
    ExitStatus kill(int sig = SIGTERM);
    // Stops it if it runs (SIGTERM, but SIGKILL for fluxbox, whose SIGTERM handler can
    // deadlock) and starts a new one, waiting until that one manages the screen.
    void restart();
    // Everything it wrote so far.
    std::string log() const;

  private:
    void start();
    void wait_until_dropped();

    std::string display_;
    Kind kind_;
    TempDir dir_;
    std::unique_ptr<Process> process_;
    // xfwm4's session bus, which starts its settings daemon.
    std::unique_ptr<Process> bus_;
};

} // namespace gridlet::test

#endif
