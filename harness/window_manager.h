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
#include <vector>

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
        // The rest of Debian's window managers, each with its stock configuration. Tiling: i3,
        // xmonad, herbstluftwm, bspwm, spectrwm, dwm, awesome (which tiles new windows or
        // places them so that they do not overlap), notion (without its first start's welcome
        // message, which would take the screen), ratpoison, stumpwm.
        i3,
        xmonad,
        herbstluftwm,
        bspwm,
        spectrwm,
        dwm,
        awesome,
        fvwm3,
        fvwm2,
        ctwm,
        vtwm,
        pekwm,
        sawfish,
        cwm,
        // With the server's built-in font: its own default is not on a bare Xvfb.
        evilwm,
        wmaker,
        mwm,
        afterstep,
        marco,
        mutter,
        kwin_x11,
        enlightenment,
        // Its check window does not name itself, so it counts as having none.
        lwm,
        // No EWMH either. 9wm frames every window and puts each new one where the pointer is;
        // windowlab frames every window, a title bar above its content.
        nine_wm,
        windowlab,
        wm2,
        flwm,
        notion,
        ratpoison,
        stumpwm,
        matchbox,
    };
    // Every kind, in the order above.
    static const std::vector<Kind> &kinds();

    // How to tell that it manages the screen, beyond its redirecting the root's children.
    enum class Readiness {
        // Its check window is up, and it carries out a configure request.
        check_window,
        // It has no check window, and carries out a configure request.
        configure,
    };

    // Starts the window manager on display and waits until it manages the screen and answers
    // requests: it redirects the root's children to itself and answers as its readiness says.
    // Throws, with its output, when it does not within the harness's bound, or ends first.
    explicit WindowManager(std::string display, Kind kind = Kind::openbox);
    ~WindowManager();
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    Kind kind() const { return kind_; }
    // "openbox", "fluxbox", "jwm", "twm", "9wm", "matchbox", ...
    static const char *name(Kind kind);
    static Readiness readiness(Kind kind);
    // Whether it names itself through _NET_SUPPORTING_WM_CHECK; twm, windowlab, 9wm, lwm and
    // others do not.
    static bool has_check_window(Kind kind);
    pid_t pid() const;
    bool running() const;
    // Sends sig to it and to what it started, and waits until the window manager has ended and the
    // server has dropped it: its windows are back with the root, and no window manager shows on the
    // display (no check window, and nobody redirects the root).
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
    // The session bus of those that read their settings through one (xfwm4, mutter, ...).
    std::unique_ptr<Process> bus_;
};

} // namespace gridlet::test

#endif
