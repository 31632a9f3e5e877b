// gridlet as a user meets it: four windows on a virtual screen managed by openbox, looked at
// and typed into through the X server. Each test starts a server, a window manager and the
// program of its own.

#include "case_name.h"
#include "grid_run.h"
#include "process.h"
#include "window_manager.h"
#include "xclient.h"
#include "xserver.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

// After gtest, whose names Xlib's macros (None, Bool) would otherwise replace.
#include <X11/Xlib.h>

#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace gridlet::test {
namespace {

std::string describe(const std::vector<std::string> &switches) {
    std::string text = "gridlet";
    for (const std::string &s : switches)
        text += " " + s;
    return text;
}

// One run of the program on a display of its own, managed by openbox unless told otherwise.
class Session {
  public:
    explicit Session(std::vector<std::string> switches,
                     WindowManager::Kind kind = WindowManager::Kind::openbox)
        : switches_(std::move(switches)), wm_(server_.display(), kind), client_(server_.display()) {
        std::vector<std::string> argv = {GRIDLET_BINARY};
        argv.insert(argv.end(), switches_.begin(), switches_.end());
        gridlet_ = start_on(server_.display(), argv);
        // From here the program is in its loop: every window was shown and drawn, and every
        // focus request it made has been handled by the window manager.
        windows_ = wait_until_in_loop(client_, true, *gridlet_, startup_);
    }

    ~Session() {
        if (::testing::Test::HasFailure() && !client_.connection_lost()) {
            // A picture of the screen as the test left it, beside the test's other output.
            const ::testing::TestInfo *info =
                ::testing::UnitTest::GetInstance()->current_test_info();
            std::string name =
                std::string("e2e-") + info->test_suite_name() + "-" + info->name() + ".png";
            for (char &c : name) {
                if (c == '/')
                    c = '_';
            }
            try {
                client_.save_screenshot(name);
                std::cerr << "screenshot of the failure: " << name << "\n";
            } catch (const std::exception &e) {
                std::cerr << "no screenshot: " << e.what() << "\n";
            }
        }
        if (!gridlet_->exited())
            gridlet_->stop();
        EXPECT_EQ("", error_line_problems(gridlet_->stderr_text())) << describe(switches_);
        EXPECT_EQ("", gridlet_->stdout_text()) << describe(switches_) << " wrote to stdout";
    }

    XClient &x() { return client_; }
    Process &gridlet() { return *gridlet_; }
    Window window(const std::string &title) const { return windows_.at(title); }
    const std::map<std::string, Window> &windows() const { return windows_; }
    std::string label() const { return describe(switches_); }
    // From the start to the first answer from the loop: the time it took, and the program's CPU
    // time by then.
    long startup_wall_ms() const { return startup_.wall_ms; }
    long startup_cpu_ms() const { return startup_.cpu_ms; }

  private:
    std::vector<std::string> switches_;
    XServer server_;
    WindowManager wm_;
    XClient client_;
    std::unique_ptr<Process> gridlet_;
    std::map<std::string, Window> windows_;
    StartupCost startup_;
};

// --- The grid as shown, for each combination of switches -----------------------------------

struct GridCase {
    const char *name;
    std::vector<std::string> switches;
    bool decorated;
    std::vector<std::string> focus_requests; // the windows that ask for focus when shown
    const char *focused;                     // the window that ends up with input focus
};

void PrintTo(const GridCase &c, std::ostream *os) {
    *os << describe(c.switches);
}

const GridCase grid_cases[] = {
    {"plain", {}, false, {"Red", "Green", "Blue", "Yellow"}, "Yellow"},
    {"focus_on_show_off", {"-f"}, false, {"Red"}, "Red"},
    {"decorated", {"-b"}, true, {"Red", "Green", "Blue", "Yellow"}, "Yellow"},
    {"decorated_focus_on_show_off", {"-b", "-f"}, true, {"Red"}, "Red"},
    {"switches_grouped", {"-fb"}, true, {"Red"}, "Red"},
};

class Grid : public ::testing::TestWithParam<GridCase> {};

TEST_P(Grid, WindowsAreDecoratedAsAskedFor) {
    Session run(GetParam().switches);
    for (const GridWindow &w : grid) {
        const Window window = run.window(w.title);
        const std::optional<FrameExtents> extents = run.x().frame_extents(window);
        ASSERT_TRUE(extents) << w.title << ": the window manager set no frame extents";
        EXPECT_EQ(GetParam().decorated, run.x().decorated(window)) << w.title;
        if (GetParam().decorated) {
            EXPECT_GT(extents->top, 0) << w.title << ": no title bar, extents " << *extents;
        } else {
            EXPECT_TRUE(extents->all_zero()) << w.title << ": extents " << *extents;
        }
        // The extents used for the grid below are the frame on screen.
        const Rect content = run.x().content_rect(window);
        EXPECT_EQ((Rect{content.x - extents->left, content.y - extents->top,
                        content.width + extents->left + extents->right,
                        content.height + extents->top + extents->bottom}),
                  run.x().frame_rect(window))
            << w.title << ": extents " << *extents;
    }
}

TEST_P(Grid, ContentAreasFormTheGrid) {
    Session run(GetParam().switches);
    const Point undecorated_cells[4] = {{100, 100}, {300, 100}, {100, 300}, {300, 300}};
    for (int i = 0; i < 4; ++i) {
        const Window window = run.window(grid[i].title);
        const FrameExtents e = run.x().frame_extents(window).value_or(FrameExtents{});
        EXPECT_EQ(grid_cell(i, e), run.x().content_rect(window))
            << grid[i].title << " with frame extents " << e;
        if (!GetParam().decorated) {
            EXPECT_EQ(undecorated_cells[i], run.x().content_position(window)) << grid[i].title;
        }
    }
}

// The positions a top-level window took from its first map on: the first is where it was shown.
std::vector<Point> positions_once_shown(XClient &x, Window top) {
    std::vector<Point> positions;
    Point last;
    for (const XClient::TopLevelEvent &e : x.top_level_events()) {
        if (e.window != top)
            continue;
        if (e.kind == XClient::TopLevelEvent::created || e.kind == XClient::TopLevelEvent::moved)
            last = e.position;
        if ((e.kind == XClient::TopLevelEvent::mapped && positions.empty()) ||
            (e.kind == XClient::TopLevelEvent::moved && !positions.empty()))
            positions.push_back(last);
    }
    return positions;
}

TEST_P(Grid, WindowsAreShownOnlyOnceInTheirCells) {
    Session run(GetParam().switches);
    for (const GridWindow &w : grid) {
        const Window top = run.x().top_level(run.window(w.title));
        const Rect frame = run.x().frame_rect(run.window(w.title));
        const std::vector<Point> positions = positions_once_shown(run.x(), top);
        ASSERT_FALSE(positions.empty()) << w.title << ": no map of its top-level window seen";
        for (const Point &p : positions)
            EXPECT_EQ((Point{frame.x, frame.y}), p) << w.title << " moved after it was shown";
    }
}

TEST_P(Grid, EachWindowShowsItsClearColour) {
    Session run(GetParam().switches);
    EXPECT_EQ("", colour_mismatches(run.x(), run.windows()));
}

TEST_P(Grid, FocusEndsOnTheExpectedWindow) {
    Session run(GetParam().switches);
    // The window manager gives the focus first, and names the window in _NET_ACTIVE_WINDOW once
    // the server has told it that the focus moved.
    poll_until([&] { return run.x().active_window() == run.x().focused_window(); });
    std::vector<std::string> requests;
    for (const XClient::ActivationRequest &r : run.x().activation_requests())
        requests.push_back(run.x().title(r.window) + (r.source == 1 ? "" : " (not as a program)"));
    EXPECT_EQ(GetParam().focus_requests, requests) << "the windows that asked for focus";
    const Window focused = run.x().focused_window();
    EXPECT_EQ(run.window(GetParam().focused), focused)
        << "focus is on \"" << run.x().title(focused) << "\"";
    EXPECT_EQ(run.window(GetParam().focused), run.x().active_window());
}

TEST_P(Grid, SpaceLeavesEveryWindowInPlace) {
    Session run(GetParam().switches);
    const Placement before = placement_of(run.x(), run.windows());
    for (const std::string &title : grid_titles)
        run.x().watch_configures(run.window(title));
    for (const std::string &title : grid_titles) {
        const Window window = run.window(title);
        run.x().activate(window);
        run.x().wm_sync();
        const int answers_before = run.x().synthetic_configures(window);
        run.x().tap_key(XK_space);
        // The program has read the key and made its move request; the window manager has
        // handled that request.
        run.x().ping(window);
        run.x().wm_sync();
        EXPECT_GT(run.x().synthetic_configures(window), answers_before)
            << "space in " << title << " asked for no move";
        EXPECT_EQ("", moves(before, placement_of(run.x(), run.windows())))
            << "after space in " << title;
        EXPECT_FALSE(run.gridlet().exited())
            << "space in " << title << " ended the program: " << run.gridlet().status()->describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, Grid, ::testing::ValuesIn(grid_cases), case_name);

// --- Ending the program ----------------------------------------------------------------------

// escape in the window; the close control (_NET_CLOSE_WINDOW to the window manager, which
// passes it on as WM_DELETE_WINDOW); WM_DELETE_WINDOW sent to the program by another client.
enum class Request { escape, close_control, delete_window };

struct EndCase {
    const char *name;
    std::vector<std::string> switches;
    Request request;
    const char *window;
    WindowManager::Kind kind = WindowManager::Kind::openbox;
};

void PrintTo(const EndCase &c, std::ostream *os) {
    const char *const how[] = {", escape on ", ", close ", ", WM_DELETE_WINDOW to "};
    *os << describe(c.switches) << how[static_cast<int>(c.request)] << c.window << " under "
        << WindowManager::name(c.kind);
}

const EndCase end_cases[] = {
    {"escape_on_blue", {}, Request::escape, "Blue"},
    {"escape_on_blue_decorated", {"-b"}, Request::escape, "Blue"},
    {"escape_on_red_focus_on_show_off", {"-f"}, Request::escape, "Red"},
    {"close_control_on_red_decorated", {"-b"}, Request::close_control, "Red"},
    {"close_control_on_yellow", {}, Request::close_control, "Yellow"},
    {"delete_window_to_green", {}, Request::delete_window, "Green"},
    {"delete_window_to_blue_decorated", {"-b"}, Request::delete_window, "Blue"},
    // A window manager without _NET_CLOSE_WINDOW: its close control is WM_DELETE_WINDOW.
    {"twm_delete_window_to_yellow", {}, Request::delete_window, "Yellow", WindowManager::Kind::twm},
    {"twm_escape_on_red", {}, Request::escape, "Red", WindowManager::Kind::twm},
};

class End : public ::testing::TestWithParam<EndCase> {};

// The request is the last event the program is sent: nothing after it (no key release, no
// pointer motion, no ping) would end a final event wait that waited for one more.
TEST_P(End, OneWindowsRequestEndsTheProgramWithSuccessAtOnce) {
    const EndCase &c = GetParam();
    Session run(c.switches, c.kind);
    const Window window = run.window(c.window);
    if (c.request == Request::escape) {
        if (run.x().supports("_NET_ACTIVE_WINDOW")) {
            run.x().activate(window);
            run.x().wm_sync();
        } else {
            focus_directly(run.x(), window);
        }
    }
    const auto asked = std::chrono::steady_clock::now();
    switch (c.request) {
    case Request::escape:
        run.x().press_key(XK_Escape);
        break;
    case Request::close_control:
        run.x().close_window(window);
        break;
    case Request::delete_window:
        run.x().delete_window(window);
        break;
    }
    const std::optional<ExitStatus> status = run.gridlet().wait_for_exit();
    const long ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - asked)
                        .count();
    ::testing::Test::RecordProperty("end_ms", std::to_string(ms));
    if (c.request == Request::escape)
        run.x().release_key(XK_Escape);
    ASSERT_TRUE(status) << run.label() << " still runs after the request, with no event since";
    EXPECT_TRUE(status->exited_with(0)) << run.label() << ": " << status->describe();
}

INSTANTIATE_TEST_SUITE_P(Requests, End, ::testing::ValuesIn(end_cases), case_name);

// --- Under other window managers ------------------------------------------------------------

struct ManagerCase {
    const char *name;
    WindowManager::Kind kind;
    std::vector<std::string> switches;
    // Whether the window manager leaves the frame requests of hidden decorated windows
    // unanswered, so that the program places them frameless after a bounded wait.
    bool frames_unreported;
    // Whether it does not offer the request at all (twm, blackbox), so that the program says so
    // at once for each decorated window and places it frameless.
    bool frames_not_offered = false;
    // Whether it puts a title bar on undecorated windows too (twm), which then covers the
    // neighbour above.
    bool decorates_every_window = false;
    // What the program reports it did to each window otherwise than asked ("framed" where it
    // framed the undecorated windows, "moved" where it placed them by its own rules); nothing
    // where it did as asked.
    const char *misplaced = nullptr;
};

void PrintTo(const ManagerCase &c, std::ostream *os) {
    *os << describe(c.switches) << " under " << WindowManager::name(c.kind);
}

const ManagerCase manager_cases[] = {
    {"fluxbox", WindowManager::Kind::fluxbox, {}, false},
    {"fluxbox_decorated", WindowManager::Kind::fluxbox, {"-b"}, true},
    {"jwm", WindowManager::Kind::jwm, {}, false},
    {"jwm_decorated", WindowManager::Kind::jwm, {"-b"}, false},
    // Its stock configuration has the user place every new window unless the program marks
    // the position as user-specified.
    {"twm", WindowManager::Kind::twm, {}, false, false, true, "framed"},
    {"twm_decorated", WindowManager::Kind::twm, {"-b"}, false, true, true},
    {"blackbox", WindowManager::Kind::blackbox, {}, false},
    {"blackbox_decorated", WindowManager::Kind::blackbox, {"-b"}, false, true},
    // A title bar above every window's content, asked for or not.
    {"windowlab", WindowManager::Kind::windowlab, {}, false, false, true, "framed"},
    // All four at the pointer, one over the other, framed.
    {"nine_wm", WindowManager::Kind::nine_wm, {}, false, false, true, "moved"},
};

class Managers : public ::testing::TestWithParam<ManagerCase> {};

TEST_P(Managers, GridComesUpWithoutSpinningAndEndsOnEscape) {
    const ManagerCase &c = GetParam();
    Session run(c.switches, c.kind);
    ::testing::Test::RecordProperty("startup_wall_ms", std::to_string(run.startup_wall_ms()));
    ::testing::Test::RecordProperty("startup_cpu_ms", std::to_string(run.startup_cpu_ms()));
    std::cout << run.label() << " under " << WindowManager::name(c.kind) << ": in its loop after "
              << run.startup_wall_ms() << " ms, having used " << run.startup_cpu_ms()
              << " ms of CPU" << std::endl;

    const bool frameless = c.frames_unreported || c.frames_not_offered;
    const std::vector<std::string> lines = split_lines(run.gridlet().stderr_text());
    if (c.frames_unreported) {
        // It waited for each window in turn; a wait that polled would have used the CPU time
        // it took.
        EXPECT_LT(2 * run.startup_cpu_ms(), run.startup_wall_ms())
            << "gridlet used " << run.startup_cpu_ms() << " ms of CPU in " << run.startup_wall_ms()
            << " ms";
    }
    if (frameless || c.misplaced) {
        // One line per window, in table order: its frame unknown, or what was done to it.
        ASSERT_EQ(4u, lines.size()) << "stderr: \"" << run.gridlet().stderr_text() << "\"";
        for (int i = 0; i < 4; ++i) {
            const std::string named =
                (c.misplaced ? std::string(c.misplaced) + " \"" : "\"") + grid[i].title + "\"";
            EXPECT_NE(std::string::npos, lines[static_cast<std::size_t>(i)].find(named))
                << "line " << i << " does not say " << named << ": "
                << lines[static_cast<std::size_t>(i)];
        }
    } else {
        EXPECT_TRUE(lines.empty()) << "stderr: \"" << run.gridlet().stderr_text() << "\"";
    }

    // Each window spaced by the frame the window manager reported while it was hidden, or by
    // none where it did not report one.
    const bool moved = c.misplaced && std::string(c.misplaced) == "moved";
    for (int i = 0; i < 4 && !moved; ++i) {
        const Window window = run.window(grid[i].title);
        const FrameExtents e =
            frameless ? FrameExtents{} : run.x().frame_extents(window).value_or(FrameExtents{});
        EXPECT_EQ(grid_cell(i, e), run.x().content_rect(window))
            << grid[i].title << " with frame extents " << e;
    }
    // Frames that were not counted overlap the neighbours' edges; otherwise all of each window
    // shows.
    if (!frameless && !c.decorates_every_window) {
        EXPECT_EQ("", colour_mismatches(run.x(), run.windows()));
    }

    // A while in the loop, where the program blocks: over the whole run, whatever its start-up
    // cost, a program that spun while the window manager decided would use most of the time.
    std::this_thread::sleep_for(1s);
    const Window red = run.window("Red");
    // A window manager without EWMH activation leaves the focus where the server puts it.
    if (run.x().supports("_NET_ACTIVE_WINDOW"))
        run.x().activate(red);
    else
        focus_directly(run.x(), red);
    run.x().wm_sync();
    const std::optional<ExitStatus> status = end_with_escape(run.x(), red, run.gridlet());
    ASSERT_TRUE(status) << run.label() << " still runs after escape";
    EXPECT_TRUE(status->exited_with(0)) << run.label() << ": " << status->describe();
    const long run_wall_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - run.gridlet().started())
                                 .count();
    ::testing::Test::RecordProperty("run_wall_ms", std::to_string(run_wall_ms));
    ::testing::Test::RecordProperty("run_cpu_ms", std::to_string(status->cpu_time_ms));
    EXPECT_LT(2 * status->cpu_time_ms, run_wall_ms)
        << run.label() << " used " << status->cpu_time_ms << " ms of CPU in " << run_wall_ms
        << " ms";
}

INSTANTIATE_TEST_SUITE_P(Others, Managers, ::testing::ValuesIn(manager_cases), case_name);

// --- A window manager that never shows a window ------------------------------------------------

// A client that manages the screen (the root's children are redirected to it) and maps nothing:
// a window manager that hangs, or one waiting for the user to place a window. The program waits
// for it a bounded time, asleep, says so for each window and goes on to its loop.
TEST(NeverShown, TheWaitIsBoundedAndSleeps) {
    XServer server;
    XClient deaf(server.display());
    XSelectInput(deaf.display(), deaf.root(), SubstructureRedirectMask);
    deaf.sync();
    ASSERT_TRUE(deaf.redirected());
    const std::unique_ptr<Process> gridlet = start_on(server.display(), {GRIDLET_BINARY});
    ASSERT_TRUE(poll_until([&] {
        return gridlet->exited() || split_lines(gridlet->stderr_text()).size() >= 4;
    })) << "stderr: \""
        << gridlet->stderr_text() << "\"";
    ASSERT_FALSE(gridlet->exited()) << gridlet->status()->describe();
    const long cpu_ms = gridlet->cpu_time_ms();
    const long wall_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - gridlet->started())
                             .count();
    ::testing::Test::RecordProperty("wall_ms", std::to_string(wall_ms));
    ::testing::Test::RecordProperty("cpu_ms", std::to_string(cpu_ms));
    EXPECT_LT(2 * cpu_ms, wall_ms)
        << "gridlet used " << cpu_ms << " ms of CPU in " << wall_ms << " ms";

    const std::string err = gridlet->stderr_text();
    EXPECT_EQ("", error_line_problems(err));
    const std::vector<std::string> lines = split_lines(err);
    ASSERT_EQ(4u, lines.size()) << "stderr: \"" << err << "\"";
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(std::string::npos, lines[static_cast<std::size_t>(i)].find(
                                         std::string("show \"") + grid[i].title + "\" in time"))
            << lines[static_cast<std::size_t>(i)];
    }
    EXPECT_TRUE(deaf.viewable_top_levels().empty());
    EXPECT_EQ("", gridlet->stdout_text());
}

// --- No usable display -----------------------------------------------------------------------

void expect_failed_with_error_lines(Process &gridlet) {
    const std::optional<ExitStatus> status = gridlet.wait_for_exit();
    ASSERT_TRUE(status) << "gridlet did not end";
    EXPECT_TRUE(status->exited_with(1)) << status->describe();
    EXPECT_EQ("", error_line_problems(gridlet.stderr_text(), ErrorLines::at_least_one));
    EXPECT_EQ("", gridlet.stdout_text());
}

TEST(Failure, NoDisplay) {
    Process::Options options;
    options.environment.unset = {"DISPLAY", "WAYLAND_DISPLAY"};
    Process gridlet({GRIDLET_BINARY}, options);
    expect_failed_with_error_lines(gridlet);
}

TEST(Failure, ServerWithoutGlxShowsNoWindow) {
    XServer server({"-extension", "GLX"});
    // Connected before the program starts, so that every window it maps would be seen.
    XClient x(server.display());
    ASSERT_FALSE(x.has_extension("GLX"));
    const std::unique_ptr<Process> gridlet = start_on(server.display(), {GRIDLET_BINARY, "-b"});
    expect_failed_with_error_lines(*gridlet);
    EXPECT_TRUE(x.top_level_maps().empty()) << x.top_level_maps().size() << " windows were mapped";
    EXPECT_TRUE(x.viewable_top_levels().empty());
}

} // namespace
} // namespace gridlet::test
