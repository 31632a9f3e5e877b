// The harness against real clients: shells for Process, xdpyinfo through the relay, and a plain
// Xlib window whose own report of what it received is compared with what the harness claims to
// have done; and the check of the program's stderr that the program's tests share.

#include "case_name.h"
#include "grid_run.h"
#include "process.h"
#include "window_manager.h"
#include "x_relay.h"
#include "xclient.h"
#include "xserver.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace gridlet::test {
namespace {

// --- Process -------------------------------------------------------------------------------

struct ShellCase {
    const char *name;
    const char *script;
    bool exited;
    // The exit code when exited is true, otherwise the number of the signal that ended the shell.
    int code_or_signal;
    const char *out;
    const char *err;
};

// googletest finds this overload by the argument's type and prints the case's name in messages
// instead of the struct's raw bytes.
void PrintTo(const ShellCase &c, std::ostream *os) {
    *os << c.name;
}

class ProcessEnds : public ::testing::TestWithParam<ShellCase> {};

TEST_P(ProcessEnds, ReportsStatusAndOutput) {
    const ShellCase &c = GetParam();
    Process process({"sh", "-c", c.script});
    const std::optional<ExitStatus> status = process.wait_for_exit();
    ASSERT_TRUE(status) << "sh did not end";
    // Checked ahead of the number, because the next line picks code or signal by what the case
    // expects, which means little if the shell ended the other way.
    EXPECT_EQ(c.exited, status->exited) << status->describe();
    EXPECT_EQ(c.code_or_signal, c.exited ? status->code : status->signal) << status->describe();
    EXPECT_EQ(c.out, process.stdout_text());
    EXPECT_EQ(c.err, process.stderr_text());
}

// In stdin_is_empty, cat has to meet end of file at once, or "done" would never be printed. In
// killed, the shell sends itself SIGKILL after its echo, so the output written before a violent
// end must still be there.
INSTANTIATE_TEST_SUITE_P(
    Shell, ProcessEnds,
    ::testing::Values(ShellCase{"exit_0", "exit 0", true, 0, "", ""},
                      ShellCase{"exit_3_with_output", "echo out; echo err >&2; exit 3", true, 3,
                                "out\n", "err\n"},
                      ShellCase{"stdin_is_empty", "cat; echo done", true, 0, "done\n", ""},
                      ShellCase{"killed", "echo before; kill -KILL $$", false, SIGKILL, "before\n",
                                ""}),
    case_name);

TEST(Process, AppliesEnvironmentChanges) {
    // Both variables are put in the test's own environment, so the child would inherit them as
    // they are if the options had no effect: one is to be overwritten and the other removed.
    setenv("GRIDLET_SUPPORT_KEPT", "kept", 1);
    setenv("GRIDLET_SUPPORT_GONE", "still here", 1);
    Process::Options options;
    options.environment.set = {{"GRIDLET_SUPPORT_NEW", "new"}, {"GRIDLET_SUPPORT_KEPT", "changed"}};
    options.environment.unset = {"GRIDLET_SUPPORT_GONE"};
    // The form ${NAME-unset} prints "unset" only for a variable that does not exist. One merely
    // set to the empty string would print nothing, so removal and emptying are told apart.
    Process process({"sh", "-c",
                     "echo \"$GRIDLET_SUPPORT_NEW $GRIDLET_SUPPORT_KEPT "
                     "${GRIDLET_SUPPORT_GONE-unset}\""},
                    options);
    ASSERT_TRUE(process.wait_for_exit());
    EXPECT_EQ("new changed unset\n", process.stdout_text());
}

TEST(Process, MissingProgramThrows) {
    // A bare name is searched for in PATH and a name with a slash is not. Both failures have to
    // come out of the constructor, not as the exit status of a child.
    EXPECT_THROW(Process({"gridlet-no-such-program"}), std::runtime_error);
    EXPECT_THROW(Process({"/nonexistent/program"}), std::runtime_error);
}

TEST(Process, WatchesAndKillsARunningChild) {
    // Burns CPU for a moment, then idles, so that there is time and memory to measure.
    Process process({"sh", "-c", "i=0; while [ $i -lt 20000 ]; do i=$((i+1)); done; sleep 60"});
    // An empty result means that the time ran out, not that something failed. The child sleeps for
    // 60 seconds after its loop, so it is still there for the measurements that follow.
    EXPECT_FALSE(process.wait_for_exit(100ms));
    EXPECT_FALSE(process.exited());
    EXPECT_GT(process.rss_kib(), 0);
    EXPECT_GE(process.peak_rss_kib(), process.rss_kib());
    // Polled, since the time used so far may still read as 0 when the child has barely run.
    ASSERT_TRUE(poll_until([&] { return process.cpu_time_ms() > 0; }))
        << "no CPU time shows for a busy shell";
    process.kill(SIGTERM);
    const std::optional<ExitStatus> status = process.wait_for_exit();
    ASSERT_TRUE(status);
    EXPECT_EQ(SIGTERM, status->signal) << status->describe();
    // The CPU time is part of the exit status, so it can still be read after the end. Memory use
    // can't, and asking for it then throws.
    EXPECT_GT(status->cpu_time_ms, 0);
    EXPECT_THROW(process.rss_kib(), std::runtime_error);
}

TEST(Process, DestructorEndsAChildStillRunning) {
    pid_t pid = 0;
    {
        Process process({"sleep", "60"});
        pid = process.pid();
        // Signal 0 delivers nothing and only tests whether the pid exists. It shows here that the
        // child did run, without which the check after the block would prove nothing.
        ASSERT_EQ(0, ::kill(pid, 0));
    }
    // The destructor must also have waited for the child: one that is dead but not yet reaped
    // keeps its pid, and kill would still return 0.
    EXPECT_EQ(-1, ::kill(pid, 0));
    EXPECT_EQ(ESRCH, errno);
}

TEST(Process, SplitLines) {
    EXPECT_EQ(std::vector<std::string>{}, split_lines(""));
    // A newline ends a line and does not begin another, so the last one adds no empty string,
    // while the empty line in the middle is kept. Text without a final newline still yields its
    // last line.
    EXPECT_EQ((std::vector<std::string>{"a", "", "b"}), split_lines("a\n\nb\n"));
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), split_lines("a\nb"));
}

// --- The program's stderr ------------------------------------------------------------------

struct StderrCase {
    const char *name;
    const char *text;
    // Whether silence is acceptable: with any, an empty text passes, and with at_least_one it is a
    // problem.
    ErrorLines expected;
    bool accepted;
};

void PrintTo(const StderrCase &c, std::ostream *os) {
    *os << c.name;
}

class ErrorLineCheck : public ::testing::TestWithParam<StderrCase> {};

// error_line_problems returns a description of what is wrong, so an empty string means that the
// text was accepted.
TEST_P(ErrorLineCheck, AcceptsOnlyCompleteErrorReports) {
    const StderrCase &c = GetParam();
    const std::string problems = error_line_problems(c.text, c.expected);
    EXPECT_EQ(c.accepted, problems.empty()) << "\"" << c.text << "\": " << problems;
}

// One bad line spoils the whole text, as other_text shows with a good line ahead of the bad one.
// The two code cases carry the same number, 65544 being 0x00010008 in hexadecimal, and are refused
// in either notation, while the numbers in other_numbers may stand in a description.
INSTANTIATE_TEST_SUITE_P(
    Texts, ErrorLineCheck,
    ::testing::Values(
        StderrCase{"nothing", "", ErrorLines::any, true},
        StderrCase{"nothing_when_one_is_due", "", ErrorLines::at_least_one, false},
        StderrCase{"two_reports", "Error: X11: no display\nError: GLX: no config\n",
                   ErrorLines::at_least_one, true},
        StderrCase{"unfinished_line", "Error: X11: no display", ErrorLines::any, false},
        StderrCase{"empty_description", "Error: \n", ErrorLines::any, false},
        StderrCase{"blank_description", "Error:  \n", ErrorLines::any, false},
        StderrCase{"other_text", "Error: ok\nwarning: something\n", ErrorLines::any, false},
        StderrCase{"decimal_code", "Error: 65544: X11: no display\n", ErrorLines::any, false},
        StderrCase{"hexadecimal_code", "Error: 0x00010008 X11: no display\n", ErrorLines::any,
                   false},
        StderrCase{"other_numbers", "Error: 100% off 65536 65553 0x00020001\n", ErrorLines::any,
                   true}),
    case_name);

// --- Where the windows are ------------------------------------------------------------------

TEST(Placement, MovesNameWhatMovedAndWhere) {
    // Each frame surrounds its content by 8 pixels at the left, right and bottom and 31 at the
    // top. For Red that gives x 100 - 8 = 92, y 100 - 31 = 69, width 8 + 200 + 8 = 216 and height
    // 31 + 200 + 8 = 239.
    const Placement before = {{{"Red", {100, 100, 200, 200}}, {"Blue", {100, 300, 200, 200}}},
                              {{"Red", {92, 69, 216, 239}}, {"Blue", {92, 269, 216, 239}}}};
    EXPECT_EQ("", moves(before, before));

    // Each case starts from a fresh copy of before and changes one thing, so the expected text
    // also proves that nothing else is reported.
    Placement content_moved = before;
    content_moved.content["Blue"].y = 301;
    EXPECT_EQ("Blue's content moved from 200x200 at (100, 300) to 200x200 at (100, 301); ",
              moves(before, content_moved));

    // A change of size alone is reported in the same words as a move, with the position repeated
    // unchanged.
    Placement frame_grown = before;
    frame_grown.frame["Red"].height = 240;
    EXPECT_EQ("Red's frame moved from 216x239 at (92, 69) to 216x240 at (92, 69); ",
              moves(before, frame_grown));

    // Only the content entry is erased. Red's frame is still in the map, so it must not be called
    // missing too.
    Placement gone = before;
    gone.content.erase("Red");
    EXPECT_EQ("Red's content is missing; ", moves(before, gone));
}

// --- XServer -------------------------------------------------------------------------------

TEST(XServer, ServersRunSideBySideWithTheirOwnArguments) {
    // Both servers are alive at the same time, so they need displays of their own, and the
    // argument that turns GLX off for the second must not reach the first.
    XServer plain;
    XServer no_glx({"-extension", "GLX"});
    EXPECT_NE(plain.display(), no_glx.display());
    EXPECT_EQ(':', plain.display()[0]);
    XClient a(plain.display());
    XClient b(no_glx.display());
    // The screen a server has when the test asks for nothing else. Tests that place windows by
    // fixed coordinates rely on this size.
    EXPECT_EQ((Rect{0, 0, 1024, 768}), a.screen());
    EXPECT_EQ(24, a.depth());
    EXPECT_TRUE(a.has_extension("GLX"));
    EXPECT_FALSE(b.has_extension("GLX"));
}

TEST(XServer, BadArgumentsFailWithTheServersOutput) {
    try {
        XServer server({"-no-such-xvfb-option"});
        // Reached only if the constructor did not throw. FAIL returns from the test and is not an
        // exception, so the handler below doesn't catch it.
        FAIL() << "Xvfb started on " << server.display();
    } catch (const std::runtime_error &e) {
        // The message must contain the option's name, which shows that the server's own complaint
        // was passed on to whoever reads the failure.
        EXPECT_NE(std::string::npos, std::string(e.what()).find("no-such-xvfb-option")) << e.what();
    }
}

TEST(XServer, KilledServerEndsAndItsClientsSurvive) {
    XServer server;
    XClient client(server.display());
    server.kill(SIGKILL);
    const std::optional<ExitStatus> status = server.wait_for_exit();
    ASSERT_TRUE(status);
    EXPECT_EQ(SIGKILL, status->signal);
    // The loss of the connection need not show at the first sync, hence up to 100 tries. Xlib by
    // default ends the process on such an error, so getting an exception here is what keeps the
    // test program alive.
    EXPECT_THROW(
        {
            for (int i = 0; i < 100; ++i)
                client.sync();
        },
        std::runtime_error);
    EXPECT_TRUE(client.connection_lost());
}

// --- XRelay ---------------------------------------------------------------------------------

// xdpyinfo on the display, SIGPIPE ignored or not: how it ended, and what it wrote.
std::unique_ptr<Process> xdpyinfo_on(const std::string &display, bool ignore_sigpipe) {
    // A signal ignored by the shell stays ignored across exec, which is how xdpyinfo comes to run
    // with SIGPIPE ignored. The exec also makes xdpyinfo take the shell's place, so the status is
    // its own and not the shell's account of it.
    const std::string trap = ignore_sigpipe ? "trap '' PIPE; " : "";
    std::unique_ptr<Process> process =
        start_on(display, {"sh", "-c", trap + "exec xdpyinfo -queryExtensions"});
    // Callers read status() without testing it, which holds because a process that has not ended
    // never gets past this check.
    if (!process->wait_for_exit())
        throw std::runtime_error("xdpyinfo still runs");
    return process;
}

TEST(XRelay, RelaysClientsUntilItStopsTakingTheirRequests) {
    XServer server;
    XRelay relay(server.display());
    ASSERT_NE(server.display(), relay.display());
    // A working run comes first, so that the failures after the stop can be put down to the stop
    // and not to a relay that never worked.
    const std::unique_ptr<Process> relayed = xdpyinfo_on(relay.display(), false);
    ASSERT_TRUE(relayed->status()->exited_with(0)) << relayed->stderr_text();
    // The server's own answers: its extensions, GLX among them.
    EXPECT_NE(std::string::npos, relayed->stdout_text().find("GLX")) << relayed->stdout_text();

    relay.stop_taking_requests();
    // A client's first write is its connection set-up.
    const std::unique_ptr<Process> killed = xdpyinfo_on(relay.display(), false);
    // SIGPIPE is at its default here, so the failed write itself ends xdpyinfo before it can print
    // an error.
    EXPECT_EQ(SIGPIPE, killed->status()->signal) << killed->status()->describe();
    // Ignoring it, the write fails: the set-up's, or, when the relay took that in before it
    // stopped, the first request's. Either way xdpyinfo says so and fails.
    const std::unique_ptr<Process> refused = xdpyinfo_on(relay.display(), true);
    EXPECT_TRUE(refused->status()->exited_with(1)) << refused->status()->describe();
    // The first alternative is xdpyinfo's message when the display can't be opened, the second
    // Xlib's when an open connection breaks. regex_match needs the whole of stderr to fit one of
    // them, so any additional output fails the test.
    const std::regex failed_write("xdpyinfo:  unable to open display \"" + relay.display() +
                                  "\"\\.\n|X connection to " + relay.display() +
                                  " broken \\(explicit kill or server shutdown\\)\\.\r\n");
    EXPECT_TRUE(std::regex_match(refused->stderr_text(), failed_write)) << refused->stderr_text();
}

// --- Windows, with and without a window manager --------------------------------------------

struct Probe {
    std::unique_ptr<Process> process;

    // Starts PROBE_WINDOW with its arguments in a fixed order: title, x, y, width, height, colour.
    // The size is 120 by 90 for each probe, which the rectangles expected in the tests below
    // depend on.
    Probe(const std::string &display, const std::string &title, int x, int y, const char *colour,
          bool undecorated = false) {
        std::vector<std::string> argv = {
            PROBE_WINDOW, title, std::to_string(x), std::to_string(y), "120", "90", colour};
        if (undecorated)
            argv.push_back("undecorated");
        process = start_on(display, argv);
    }

    // Compares whole lines, and only those printed by the time of the call. A test that expects a
    // line to be absent must first make sure the probe has dealt with its events.
    bool said(const std::string &line) const {
        for (const std::string &l : split_lines(process->stdout_text())) {
            if (l == line)
                return true;
        }
        return false;
    }
};

TEST(XClient, SeesWindowsWithoutAWindowManager) {
    XServer server;
    XClient client(server.display());
    // With no window manager there is no check window, and wm_sync has nobody to answer it, so it
    // must throw instead of waiting on.
    EXPECT_EQ(no_window, client.wm_check_window());
    EXPECT_THROW(client.wm_sync(1s), std::runtime_error);
    EXPECT_TRUE(client.viewable_top_levels().empty());

    Probe probe(server.display(), "Probe", 40, 50, "ff8000");
    const Window window = client.wait_for_windows({"Probe"}).at("Probe");
    EXPECT_EQ((Rect{40, 50, 120, 90}), client.content_rect(window));
    // Nothing surrounds the window, so frame and content are the same rectangle. frame_extents has
    // no value at all here, unlike the all-zero extents of an undecorated window under a window
    // manager.
    EXPECT_EQ(client.content_rect(window), client.frame_rect(window));
    EXPECT_FALSE(client.decorated(window));
    EXPECT_FALSE(client.frame_extents(window));
    EXPECT_EQ(std::vector<Window>{window}, client.viewable_top_levels());
    EXPECT_EQ(std::vector<Window>{window}, client.top_level_maps());
    client.ping(window);
    // The middle of the 120 by 90 window. The colour ff8000 splits into red ff = 255, green 80 =
    // 128 and blue 00 = 0.
    const Rgb colour = client.pixel(window, 60, 45);
    EXPECT_EQ(255, colour.red);
    EXPECT_EQ(128, colour.green);
    EXPECT_EQ(0, colour.blue);
    // Outside the window is the server's background, not the probe's colour.
    EXPECT_NE(255, client.pixel(window, -5, -5).red);

    probe.process->kill(SIGTERM);
    ASSERT_TRUE(probe.process->wait_for_exit());
    // The server drops the window when it notices the closed connection, which may be a little
    // after the process has ended.
    EXPECT_TRUE(poll_until([&] { return client.viewable_top_levels().empty(); }));
    EXPECT_FALSE(client.find_window("Probe"));
}

TEST(XClient, WaitForMissingWindowNamesWhatIsThere) {
    XServer server;
    XClient client(server.display());
    Probe probe(server.display(), "Present", 0, 0, "00ff00");
    // Present must be on the screen before the call that fails, or the list in its message could
    // lack it.
    client.wait_for_windows({"Present"});
    try {
        client.wait_for_windows({"Present", "Absent"}, 200ms);
        FAIL() << "found a window that does not exist";
    } catch (const std::runtime_error &e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("\"Present\" (viewable)"))
            << e.what();
    }
}

// Every window manager the tests run under, driven the same way.
class Managed : public ::testing::TestWithParam<WindowManager::Kind> {
  protected:
    // The order of these members matters. The server has to exist before the other two connect to
    // its display, and as members are destroyed in reverse, the client and the window manager go
    // before the server does.
    XServer server;
    WindowManager wm{server.display(), GetParam()};
    XClient client{server.display()};
};

TEST_P(Managed, FramesFollowDecoration) {
    ASSERT_NE(no_window, client.wm_check_window());
    Probe framed(server.display(), "Framed", 100, 120, "0000ff");
    Probe bare(server.display(), "Bare", 400, 420, "0000ff", true);
    std::map<std::string, Window> windows = client.wait_for_windows({"Framed", "Bare"});
    client.wm_sync();

    const Window f = windows.at("Framed");
    // Asserted rather than expected, since the next line dereferences the optional.
    ASSERT_TRUE(client.frame_extents(f));
    const FrameExtents e = *client.frame_extents(f);
    EXPECT_GT(e.top, 0);
    EXPECT_TRUE(client.decorated(f));
    EXPECT_EQ((Rect{100, 120, 120, 90}), client.content_rect(f));
    // The sizes of the borders differ between window managers, so the frame is worked out from the
    // reported extents. With left 1, right 1, top 20 and bottom 5 it would be at (99, 100), 122
    // wide and 115 high.
    EXPECT_EQ((Rect{100 - e.left, 120 - e.top, 120 + e.left + e.right, 90 + e.top + e.bottom}),
              client.frame_rect(f));

    const Window b = windows.at("Bare");
    ASSERT_TRUE(client.frame_extents(b));
    // Under a window manager the extents of an undecorated window are present and zero, not
    // absent.
    EXPECT_TRUE(client.frame_extents(b)->all_zero()) << *client.frame_extents(b);
    EXPECT_FALSE(client.decorated(b));
    EXPECT_EQ((Rect{400, 420, 120, 90}), client.content_rect(b));
}

TEST_P(Managed, KeysGoToTheActivatedWindow) {
    Probe one(server.display(), "One", 0, 0, "ffffff");
    Probe two(server.display(), "Two", 300, 0, "ffffff");
    std::map<std::string, Window> windows = client.wait_for_windows({"One", "Two"});
    client.wm_sync();
    // focusNew is off: nothing has focus until asked for.
    EXPECT_EQ(no_window, client.focused_window());

    client.activate(windows.at("One"));
    EXPECT_EQ(windows.at("One"), client.active_window());
    client.tap_key(XK_space);
    // Sent before the focus moves on, so that One has dealt with the key by then. The pings also
    // give weight to the checks below that a key was not received.
    client.ping(windows.at("One"));
    client.activate(windows.at("Two"));
    client.tap_key(XK_Escape);
    client.ping(windows.at("Two"));

    EXPECT_TRUE(one.said("press space"));
    EXPECT_TRUE(one.said("release space"));
    EXPECT_FALSE(one.said("press Escape"));
    EXPECT_TRUE(two.said("press Escape"));
    EXPECT_FALSE(two.said("press space"));
}

TEST_P(Managed, CloseGoesThroughTheWindowManager) {
    Probe probe(server.display(), "Closable", 10, 10, "ffffff");
    const Window window = client.wait_for_windows({"Closable"}).at("Closable");
    client.close_window(window);
    const std::optional<ExitStatus> status = probe.process->wait_for_exit();
    ASSERT_TRUE(status) << "the probe was not asked to close";
    // An exit with code 0 and the line "delete" show that the probe was asked to close and did so
    // itself. Killing it or cutting its connection would leave neither.
    EXPECT_TRUE(status->exited_with(0)) << status->describe();
    EXPECT_TRUE(probe.said("delete"));
}

TEST_P(Managed, SyntheticConfiguresAnswerMoveRequests) {
    Probe probe(server.display(), "Moved", 10, 10, "ffffff");
    const Window window = client.wait_for_windows({"Moved"}).at("Moved");
    client.wm_sync();
    // Counting starts after the window manager has settled, so that events from the first placing
    // of the window are not taken for the answer to the request.
    client.watch_configures(window);
    EXPECT_EQ(0, client.synthetic_configures(window));
    // A request from any client is redirected to the window manager, which answers it.
    client.request_move(window, 10, 10);
    client.wm_sync();
    // At least one, because a window manager may answer more than once.
    EXPECT_GE(client.synthetic_configures(window), 1);
    EXPECT_EQ((Point{10, 10}), client.content_position(window));
}

TEST_P(Managed, RestartAndKill) {
    Probe probe(server.display(), "Kept", 50, 60, "ffffff");
    const Window window = client.wait_for_windows({"Kept"}).at("Kept");
    // Both are noted before the restart, to show afterwards that another process runs and that the
    // old check window was destroyed.
    const Window first_check = client.wm_check_window();
    const pid_t first_pid = wm.pid();

    wm.restart();
    EXPECT_NE(first_pid, wm.pid());
    EXPECT_NE(no_window, client.wm_check_window());
    // The first one's check window went with it; the new one's may have the same id, as the
    // server hands a new client the resource ids of one that has gone.
    bool first_check_destroyed = false;
    // Looks through the recorded events instead of asking whether the id still exists, which a
    // reused id would make misleading.
    for (const XClient::TopLevelEvent &e : client.top_level_events())
        first_check_destroyed =
            first_check_destroyed ||
            (e.kind == XClient::TopLevelEvent::destroyed && e.window == first_check);
    EXPECT_TRUE(first_check_destroyed) << "the first check window still exists";
    // The same id as before: the client's window has outlived the window manager that framed it.
    EXPECT_EQ(window, client.wait_for_windows({"Kept"}).at("Kept"));
    client.wm_sync();
    // The content must be back where it was. A new manager that put its frame at the content's old
    // place would shift it by the size of the border at each restart.
    EXPECT_EQ((Point{50, 60}), client.content_position(window));

    const ExitStatus status = wm.kill(SIGKILL);
    EXPECT_EQ(SIGKILL, status.signal);
    EXPECT_FALSE(wm.running());
    EXPECT_EQ(no_window, client.wm_check_window());
    // With no window manager the window is found by walking the tree.
    EXPECT_TRUE(poll_until([&] { return client.find_window("Kept").has_value(); }));
}

TEST_P(Managed, Screenshot) {
    Probe probe(server.display(), "Shot", 0, 0, "ff0000");
    client.wait_for_windows({"Shot"});
    const TempDir dir("shot");
    const std::string path = dir.file("screen.png");
    client.save_screenshot(path);
    const std::string png = read_file(path);
    // Makes sure there is more than the signature, and so that substr has eight bytes to return.
    ASSERT_GT(png.size(), 8u);
    // The eight bytes that begin every PNG file.
    EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n", 8), png.substr(0, 8));
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, Managed,
                         ::testing::Values(WindowManager::Kind::openbox,
                                           WindowManager::Kind::fluxbox, WindowManager::Kind::jwm),
                         [](const ::testing::TestParamInfo<WindowManager::Kind> &info) {
                             // The window manager's name becomes the end of the test's name, so a
                             // failure tells which one it was.
                             return std::string(WindowManager::name(info.param));
                         });

// Every window manager the harness knows, EWMH or not, tiling or not, each by its own readiness
// check: ready once it manages the screen and answers, and gone from the display once killed.
class Started : public ::testing::TestWithParam<WindowManager::Kind> {};

// Those that show a client's window as it is, in no frame of theirs.
bool leaves_unframed(WindowManager::Kind kind) {
    using K = WindowManager::Kind;
    // A kind that is not listed is expected to put its windows in frames, so a new one that does
    // not must be added here for ManagesUntilKilled to pass.
    for (const K k : {K::xmonad, K::bspwm, K::dwm, K::cwm, K::ratpoison}) {
        if (kind == k)
            return true;
    }
    return false;
}

TEST_P(Started, ManagesUntilKilled) {
    XServer server;
    WindowManager wm(server.display(), GetParam());
    XClient client(server.display());
    // Redirection of the root window can be held by one client at a time, so it tells that a
    // window manager is in charge even for kinds that have no check window.
    EXPECT_TRUE(client.redirected());
    // Compares two truth values, so it fails both when a promised check window is missing and when
    // one appears that should not.
    EXPECT_EQ(WindowManager::has_check_window(GetParam()), client.wm_check_window() != no_window);
    // A window it manages, without anyone placing it by hand: shown, which with the root
    // redirected only the window manager does.
    Probe probe(server.display(), "Placed", 40, 50, "ffffff");
    // Getting past this wait is itself a check, since a window that is never shown makes it throw.
    const Window window = client.wait_for_windows({"Placed"}).at("Placed");
    client.wm_sync();
    if (leaves_unframed(GetParam()))
        EXPECT_EQ(window, client.top_level(window)) << "reparented after all";
    else
        EXPECT_NE(window, client.top_level(window)) << "not reparented into a frame";

    // The same three signs as before, now reversed: no redirection, no check window and nobody to
    // answer wm_sync.
    wm.kill(SIGKILL);
    EXPECT_FALSE(client.redirected());
    EXPECT_EQ(no_window, client.wm_check_window());
    EXPECT_THROW(client.wm_sync(1s), std::runtime_error);
}

// Takes the harness's own list, so a kind added to kinds() is tested here without a change to this
// file.
INSTANTIATE_TEST_SUITE_P(WindowManagers, Started, ::testing::ValuesIn(WindowManager::kinds()),
                         [](const ::testing::TestParamInfo<WindowManager::Kind> &info) {
                             return std::string(WindowManager::name(info.param));
                         });

} // namespace
} // namespace gridlet::test
