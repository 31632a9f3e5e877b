// gridlet when the stack under it fails: its X server dies or stops taking its requests, its
// window manager dies or is replaced, or its display names no server at all. Each test runs the
// real program on servers of its own.

#include "case_name.h"
#include "grid_run.h"
#include "process.h"
#include "window_manager.h"
#include "x_relay.h"
#include "xclient.h"
#include "xserver.h"

#include <X11/keysym.h>
#include <signal.h>

#include <gtest/gtest.h>

// After gtest, whose names Xlib's macros (None, Bool) would otherwise replace.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace gridlet::test {
namespace {

// The bound on the CPU time the program may burn between losing its server and ending. An
// idle program that ends at once uses a few milliseconds; one that spins on a dead connection
// until the deadline uses seconds.
constexpr long spin_bound_ms = 1000;

// --- The X server dies while the program waits for events -----------------------------------

struct ServerDeath {
    const char *name;
    int signal;
    // Whether the program may still have unread events when its connection ends: a server
    // that shuts down in order closes its clients one by one, and closing the others (the
    // window manager among them) sends the program events about its windows first.
    bool events_may_be_unread;
};

void PrintTo(const ServerDeath &c, std::ostream *os) {
    *os << "Xvfb ends on " << c.name;
}

const ServerDeath server_deaths[] = {
    {"SIGKILL", SIGKILL, false},
    {"SIGTERM", SIGTERM, true},
};

class ServerDies : public ::testing::TestWithParam<ServerDeath> {};

TEST_P(ServerDies, ProgramEndsThroughXlibsFatalErrorWithoutSpinning) {
    XServer server;
    WindowManager wm(server.display());
    auto x = std::make_unique<XClient>(server.display());
    std::unique_ptr<Process> gridlet = start_on(server.display(), {GRIDLET_BINARY});
    wait_until_in_loop(*x, true);
    // Our own connection would only be lost with the server; nothing more is asked of it.
    x.reset();

    const long cpu_before = gridlet->cpu_time_ms();
    server.kill(GetParam().signal);
    ASSERT_TRUE(server.wait_for_exit()) << "Xvfb did not end on " << GetParam().name;

    // The deadline only stops a hang.
    const std::optional<ExitStatus> status = gridlet->wait_for_exit();
    ASSERT_TRUE(status) << "gridlet still runs 20 s after its server died, having used "
                        << gridlet->cpu_time_ms() - cpu_before << " ms of CPU since";
    EXPECT_LT(status->cpu_time_ms - cpu_before, spin_bound_ms)
        << "gridlet spun on the dead connection before it ended";

    // Xlib's default handler for a lost connection reports it and exits with 1; nothing of
    // the program's own (no GLFW error) comes before it. Xlib ends its lines with "\r\n". It
    // names a closed connection as such only when nothing is left to read from it; otherwise
    // it reports the failed read.
    EXPECT_TRUE(status->exited_with(1)) << status->describe();
    const std::string err = gridlet->stderr_text();
    const std::string closed =
        "X connection to " + server.display() + " broken (explicit kill or server shutdown).\r\n";
    const std::regex failed_read("XIO:  fatal IO error 11 \\(Resource temporarily unavailable\\) "
                                 "on X server \"" +
                                 server.display() +
                                 "\"\r\n      after [0-9]+ requests \\([0-9]+ known processed\\) "
                                 "with [0-9]+ events remaining\\.\r\n");
    if (GetParam().events_may_be_unread && err != closed) {
        EXPECT_TRUE(std::regex_match(err, failed_read)) << "stderr: \"" << err << "\"";
    } else {
        EXPECT_EQ(closed, err);
    }
    EXPECT_EQ("", gridlet->stdout_text());
}

INSTANTIATE_TEST_SUITE_P(Signals, ServerDies, ::testing::ValuesIn(server_deaths), case_name);

// --- The connection stops taking the program's requests -------------------------------------

// The program's connection goes through a relay that stops reading it, as a server whose
// connection is gone would, while its events still arrive: its next write fails with EPIPE.
TEST(ConnectionStopsTakingRequests, ProgramEndsThroughXlibsReportNotBySigpipe) {
    XServer server;
    XRelay relay(server.display());
    XClient x(server.display());
    std::unique_ptr<Process> gridlet = start_on(relay.display(), {GRIDLET_BINARY});
    const std::map<std::string, Window> windows = wait_until_in_loop(x, false);
    const Window blue = windows.at("Blue");
    focus_directly(x, blue);
    x.ping(blue);

    relay.stop_taking_requests();
    // Space makes the program ask for its window's position and draw again: requests.
    x.tap_key(XK_space);
    const std::optional<ExitStatus> status = gridlet->wait_for_exit();
    ASSERT_TRUE(status) << "gridlet still runs 20 s after its connection stopped taking requests";
    EXPECT_TRUE(status->exited_with(1)) << status->describe();
    // Xlib's default handler names a write that failed with EPIPE a broken connection.
    EXPECT_EQ("X connection to " + relay.display() +
                  " broken (explicit kill or server shutdown).\r\n",
              gridlet->stderr_text());
    EXPECT_EQ("", gridlet->stdout_text());
}

// --- The window manager dies, or is replaced, while the program runs ------------------------

struct WmFault {
    const char *name;
    std::vector<std::string> switches;
    int signal;
    bool restart; // a new window manager takes over the windows
};

void PrintTo(const WmFault &c, std::ostream *os) {
    *os << "openbox ends on signal " << c.signal << (c.restart ? ", then a new one starts" : "");
    for (const std::string &s : c.switches)
        *os << ", " << s;
}

// Decorated mostly: then the window manager's frames, which its end takes away, are real.
const WmFault wm_faults[] = {
    {"terminated", {"-b"}, SIGTERM, false},
    {"killed", {"-b"}, SIGKILL, false},
    {"killed_undecorated", {}, SIGKILL, false},
    {"terminated_then_restarted", {"-b"}, SIGTERM, true},
    {"killed_then_restarted", {"-b"}, SIGKILL, true},
    {"killed_then_restarted_undecorated", {}, SIGKILL, true},
};

class WindowManagerFault : public ::testing::TestWithParam<WmFault> {};

TEST_P(WindowManagerFault, ProgramKeepsItsWindowsDrawnAndEndsOnEscape) {
    const WmFault &c = GetParam();
    XServer server;
    WindowManager wm(server.display());
    XClient x(server.display());
    std::vector<std::string> argv = {GRIDLET_BINARY};
    argv.insert(argv.end(), c.switches.begin(), c.switches.end());
    std::unique_ptr<Process> gridlet = start_on(server.display(), argv);
    const std::map<std::string, Window> windows = wait_until_in_loop(x, true);
    ASSERT_EQ("", colour_mismatches(x, windows)) << "before the fault";

    wm.kill(c.signal);
    // The server has handed the windows back to the root once the manager's own window is
    // gone: both happen as it drops the dead client.
    ASSERT_TRUE(poll_until([&] { return x.wm_check_window() == no_window; }))
        << "the server still shows a window manager";
    if (c.restart) {
        wm.restart();
        x.wm_sync();
        // The new manager has taken the windows over: they are in its client list again.
        EXPECT_EQ(windows, x.wait_for_windows(grid_titles));
    }

    // Each window's owner answers, so it has read everything the server sent it about the
    // change, and is still waiting for events rather than gone or stuck.
    for (const std::string &title : grid_titles)
        x.ping(windows.at(title));
    ASSERT_FALSE(gridlet->exited())
        << gridlet->status()->describe() << "; stderr: \"" << gridlet->stderr_text() << "\"";
    for (const std::string &title : grid_titles)
        EXPECT_TRUE(x.viewable(windows.at(title))) << title << " is no longer viewable";
    EXPECT_EQ("", mismatches_after_uncovering(x, windows));

    const Window blue = windows.at("Blue");
    if (c.restart) {
        x.activate(blue);
        x.wm_sync();
    } else {
        focus_directly(x, blue);
    }
    const std::optional<ExitStatus> status = end_with_escape(x, blue, *gridlet);
    ASSERT_TRUE(status) << "gridlet still runs after escape";
    EXPECT_TRUE(status->exited_with(0)) << status->describe();
    EXPECT_EQ("", gridlet->stderr_text());
    EXPECT_EQ("", gridlet->stdout_text());
}

INSTANTIATE_TEST_SUITE_P(Faults, WindowManagerFault, ::testing::ValuesIn(wm_faults), case_name);

// --- The display names no server -------------------------------------------------------------

struct Nowhere {
    const char *name;
    const char *display;
};

void PrintTo(const Nowhere &c, std::ostream *os) {
    *os << "DISPLAY=" << c.display;
}

const Nowhere nowhere[] = {
    {"unused_display_number", ":4242"},
    {"unresolvable_host", "nowhere.invalid:0"},
};

class NoServer : public ::testing::TestWithParam<Nowhere> {};

TEST_P(NoServer, ProgramFailsWithErrorLinesOnly) {
    const std::string display = GetParam().display;
    // The case means nothing on a machine where the name does reach a server.
    try {
        XClient reached(display);
        GTEST_SKIP() << "an X server answers on " << display;
    } catch (const std::runtime_error &) {
    }

    std::unique_ptr<Process> gridlet = start_on(display, {GRIDLET_BINARY});
    const std::optional<ExitStatus> status = gridlet->wait_for_exit();
    ASSERT_TRUE(status) << "gridlet still runs 20 s after it was started";
    EXPECT_TRUE(status->exited_with(1)) << status->describe();
    EXPECT_EQ("", error_line_problems(gridlet->stderr_text(), ErrorLines::at_least_one));
    EXPECT_EQ("", gridlet->stdout_text());
}

INSTANTIATE_TEST_SUITE_P(Displays, NoServer, ::testing::ValuesIn(nowhere), case_name);

// --- A window manager's check window that does not name itself ------------------------------

// What the root's _NET_SUPPORTING_WM_CHECK names, with no window manager running.
enum class CheckWindow {
    without_back_reference, // a live window that lacks the property
    naming_another,         // a live window whose property names some other window
    gone,                   // a window destroyed since, as a killed window manager leaves it
};

struct CheckCase {
    const char *name;
    CheckWindow check;
};

void PrintTo(const CheckCase &c, std::ostream *os) {
    *os << c.name;
}

const CheckCase check_cases[] = {
    {"without_back_reference", CheckWindow::without_back_reference},
    {"naming_another", CheckWindow::naming_another},
    {"gone", CheckWindow::gone},
};

void set_check_property(XClient &x, Window on, Window named) {
    const ::Window value = named;
    XChangeProperty(x.display(), on, XInternAtom(x.display(), "_NET_SUPPORTING_WM_CHECK", False),
                    XA_WINDOW, 32, PropModeReplace, reinterpret_cast<const unsigned char *>(&value),
                    1);
}

class HalfMadeCheckWindow : public ::testing::TestWithParam<CheckCase> {};

TEST_P(HalfMadeCheckWindow, ProgramSaysSoAndFailsInsteadOfAborting) {
    XServer server;
    XClient x(server.display());
    const Window check = XCreateSimpleWindow(x.display(), x.root(), 0, 0, 1, 1, 0, 0, 0);
    if (GetParam().check == CheckWindow::naming_another)
        set_check_property(x, check, x.root());
    set_check_property(x, x.root(), check);
    if (GetParam().check == CheckWindow::gone)
        XDestroyWindow(x.display(), check);
    x.sync();

    std::unique_ptr<Process> gridlet = start_on(server.display(), {GRIDLET_BINARY});
    const std::optional<ExitStatus> status = gridlet->wait_for_exit();
    ASSERT_TRUE(status) << "gridlet did not end";
    EXPECT_TRUE(status->exited_with(1)) << status->describe();
    const std::string err = gridlet->stderr_text();
    EXPECT_EQ("", error_line_problems(err, ErrorLines::at_least_one));
    EXPECT_NE(std::string::npos, err.find("check window")) << "stderr: \"" << err << "\"";
    EXPECT_TRUE(x.top_level_maps().empty()) << x.top_level_maps().size() << " windows were mapped";
}

INSTANTIATE_TEST_SUITE_P(Roots, HalfMadeCheckWindow, ::testing::ValuesIn(check_cases), case_name);

// --- Standard streams closed at start ----------------------------------------------------------

enum class Stage {
    no_glx,  // a server without GLX: no window, no context
    fluxbox, // fluxbox, which leaves decorated windows' frame requests unanswered: error lines
};

struct ClosedCase {
    const char *name;
    const char *program;
    std::vector<std::string> args;
    int closed_fd;
    Stage stage;
    int status; // what it ends with; gridlet under fluxbox is ended with escape
};

void PrintTo(const ClosedCase &c, std::ostream *os) {
    *os << c.name;
}

const ClosedCase closed_cases[] = {
    {"gridlet_stdin_no_glx", GRIDLET_BINARY, {}, 0, Stage::no_glx, 1},
    {"gridlet_stdout_no_glx", GRIDLET_BINARY, {}, 1, Stage::no_glx, 1},
    {"gridlet_stderr_no_glx", GRIDLET_BINARY, {}, 2, Stage::no_glx, 1},
    {"glload_info_stdin_no_glx", GLLOAD_INFO_BINARY, {}, 0, Stage::no_glx, 1},
    {"glload_info_stdout_no_glx", GLLOAD_INFO_BINARY, {}, 1, Stage::no_glx, 1},
    {"glload_info_stderr_no_glx", GLLOAD_INFO_BINARY, {}, 2, Stage::no_glx, 1},
    {"gridlet_stdin_fluxbox", GRIDLET_BINARY, {"-b"}, 0, Stage::fluxbox, 0},
    {"gridlet_stdout_fluxbox", GRIDLET_BINARY, {"-b"}, 1, Stage::fluxbox, 0},
    {"gridlet_stderr_fluxbox", GRIDLET_BINARY, {"-b"}, 2, Stage::fluxbox, 0},
    // The report has nowhere to go only when stdout is closed.
    {"glload_info_stdin_fluxbox", GLLOAD_INFO_BINARY, {}, 0, Stage::fluxbox, 0},
    {"glload_info_stdout_fluxbox", GLLOAD_INFO_BINARY, {}, 1, Stage::fluxbox, 1},
    {"glload_info_stderr_fluxbox", GLLOAD_INFO_BINARY, {}, 2, Stage::fluxbox, 0},
};

class ClosedStream : public ::testing::TestWithParam<ClosedCase> {};

// Each descriptor the program finds closed would be handed to the next file it opens, its X
// connection among them, and its error lines or report written into that.
TEST_P(ClosedStream, ProgramEndsAsWithTheStreamOpen) {
    const ClosedCase &c = GetParam();
    std::unique_ptr<XServer> server =
        c.stage == Stage::no_glx
            ? std::make_unique<XServer>(std::vector<std::string>{"-extension", "GLX"})
            : std::make_unique<XServer>();
    std::unique_ptr<WindowManager> wm;
    if (c.stage == Stage::fluxbox)
        wm = std::make_unique<WindowManager>(server->display(), WindowManager::Kind::fluxbox);
    XClient x(server->display());

    const std::string fd = std::to_string(c.closed_fd);
    std::vector<std::string> argv = {"/bin/sh", "-c", "exec \"$0\" \"$@\" " + fd + "<&-",
                                     c.program};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::unique_ptr<Process> program = start_on(server->display(), argv);

    std::optional<ExitStatus> status;
    if (c.program == std::string(GRIDLET_BINARY) && c.stage == Stage::fluxbox) {
        const std::map<std::string, Window> windows = wait_until_in_loop(x, true);
        focus_directly(x, windows.at("Red"));
        status = end_with_escape(x, windows.at("Red"), *program);
    } else {
        status = program->wait_for_exit();
    }
    ASSERT_TRUE(status) << c.name << ": still running";
    EXPECT_TRUE(status->exited_with(c.status)) << c.name << ": " << status->describe();
    // What it has to say still reaches the streams that are open.
    const std::string err = program->stderr_text();
    const bool is_gridlet = c.program == std::string(GRIDLET_BINARY);
    if (c.closed_fd != 2 && c.status != 0) {
        if (is_gridlet) {
            EXPECT_EQ("", error_line_problems(err, ErrorLines::at_least_one)) << c.name;
        } else {
            EXPECT_NE("", err) << c.name << ": failed without a word";
        }
    }
    if (!is_gridlet && c.closed_fd != 1 && c.status == 0) {
        EXPECT_NE("", program->stdout_text()) << c.name << ": no report";
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, ClosedStream, ::testing::ValuesIn(closed_cases), case_name);

} // namespace
} // namespace gridlet::test
