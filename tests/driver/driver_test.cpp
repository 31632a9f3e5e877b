// Runs the program against the recording GLFW stand-in and compares every call it made, in
// order, with the sequence it has to make.

#include "case_name.h"
#include "grid_run.h"
#include "process.h"
#include "window_manager.h"
#include "xclient.h"
#include "xserver.h"

#include <gtest/gtest.h>

// After gtest, whose names Xlib's macros (None, Bool) would otherwise replace.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct Extents {
    int left, top, right, bottom;
};

struct Point {
    int x, y;
};

using gridlet::test::grid;

// The window's clear colour as the recorder prints the floats it is given (%.9g), alpha last.
std::string clear_color(int index) {
    const gridlet::test::GridWindow &window = grid[index];
    char text[80];
    std::snprintf(text, sizeof text, "%.9g %.9g %.9g 1", static_cast<float>(window.red),
                  static_cast<float>(window.green), static_cast<float>(window.blue));
    return text;
}

bool starts_with(const std::string &text, const std::string &prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool is_loader_traffic(const std::string &line) {
    return starts_with(line, "glfwGetProcAddress ") || starts_with(line, "glGetString ") ||
           starts_with(line, "glGetStringi ") || starts_with(line, "glGetIntegerv ");
}

// The recorded calls, with each load's queries folded into one "gl_load <context>" line: a
// load is an unbroken run of queries and GL version/extension reads that begins with the query
// for glGetString. What it asks after that is the loader's own business. Loader traffic that
// does not begin that way stays as it is, so a stray query still shows up.
Lines recorded_calls(const std::string &log) {
    Lines calls;
    std::istringstream in(log);
    std::string line;
    bool in_load = false;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string function, context, name;
        words >> function >> context >> name;
        if (!is_loader_traffic(line)) {
            in_load = false;
            calls.push_back(line);
        } else if (!in_load && function == "glfwGetProcAddress" && name == "glGetString") {
            calls.push_back("gl_load " + context);
            in_load = true;
        } else if (!in_load) {
            calls.push_back(line);
        }
    }
    return calls;
}

std::string w(int index) {
    return "w" + std::to_string(index);
}

Lines &operator+=(Lines &lines, const Lines &more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

Lines operator+(Lines lines, const Lines &more) {
    return lines += more;
}

// What the program's own frame request meets before it reads a decorated window's frame.
enum class FrameRequest {
    not_x11,     // the display is not X11
    not_listed,  // no window manager lists the request as supported
    answered,    // the window manager answers it
    unanswered,  // it lists the request but never answers: the frame is not read
    not_offered, // a window manager runs and does not list the request: the frame is not read
};

// What start-up looks like for one set of switches and window-system answers.
struct Startup {
    int decorated = 0;
    int focus_on_show = 1;
    std::array<Extents, 4> frames = {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    std::array<Point, 4> positions = {{{100, 100}, {300, 100}, {100, 300}, {300, 300}}};
    bool clear_color = true; // false where glClearColor cannot be resolved
    FrameRequest frame_request = FrameRequest::not_x11;
    bool x11 = false;  // the display is X11, so the position hints reach the window
    bool shown = true; // on X11: the window manager shows the windows the program maps
};

// The native calls of the frame request, for decorated windows only, and the frame size that
// follows unless the window manager left it unanswered.
Lines frame_size(int index, const Startup &start) {
    const Extents &frame = start.frames[index];
    const Lines read = {"glfwGetWindowFrameSize " + w(index) + " -> " + std::to_string(frame.left) +
                        " " + std::to_string(frame.top) + " " + std::to_string(frame.right) + " " +
                        std::to_string(frame.bottom)};
    if (!start.decorated)
        return read;
    switch (start.frame_request) {
    case FrameRequest::not_x11:
        return Lines{"glfwGetX11Display -> null"} + read;
    case FrameRequest::not_listed:
        return Lines{"glfwGetX11Display -> display"} + read;
    case FrameRequest::answered:
        return Lines{"glfwGetX11Display -> display",
                     "glfwGetX11Window " + w(index) + " -> window"} +
               read;
    case FrameRequest::not_offered:
        return {"glfwGetX11Display -> display"};
    case FrameRequest::unanswered:
        break;
    }
    return {"glfwGetX11Display -> display", "glfwGetX11Window " + w(index) + " -> window"};
}

// The native calls that mark the window's position as specified, after it is set.
Lines position_hints(int index, const Startup &start) {
    if (!start.x11)
        return {"glfwGetX11Display -> null"};
    return {"glfwGetX11Display -> display", "glfwGetX11Window " + w(index) + " -> window"};
}

Lines init_and_hints(int decorated) {
    return {"glfwSetErrorCallback fn", "glfwInit -> 1",
            "glfwWindowHint 0x20005 " + std::to_string(decorated), "glfwWindowHint 0x20004 0"};
}

Lines focus_hint(int index, const Startup &start) {
    if (index == 0)
        return {};
    return {"glfwWindowHint 0x2000C " + std::to_string(start.focus_on_show)};
}

Lines create(int index, const char *result) {
    return {"glfwCreateWindow 200 200 \"" + std::string(grid[index].title) + "\" null null -> " +
            result};
}

Lines window_setup(int index, const Startup &start) {
    const Point &at = start.positions[index];
    Lines lines = focus_hint(index, start) + create(index, w(index).c_str());
    lines += {"glfwSetKeyCallback " + w(index) + " fn", "glfwMakeContextCurrent " + w(index),
              "gl_load " + w(index)};
    if (start.clear_color)
        lines += {"glClearColor " + w(index) + " " + clear_color(index)};
    lines += frame_size(index, start);
    lines +=
        {"glfwSetWindowPos " + w(index) + " " + std::to_string(at.x) + " " + std::to_string(at.y)};
    lines += position_hints(index, start);
    return lines;
}

// How a window is shown: through GLFW where the display is not X11; on X11 the program maps it
// itself and, once the window manager has shown it, asks for the focus that the window's
// focus-on-show attribute names.
Lines show(int index, const Startup &start) {
    if (!start.x11)
        return {"glfwGetX11Display -> null", "glfwShowWindow " + w(index)};
    Lines lines = {"glfwGetX11Display -> display", "glfwGetX11Window " + w(index) + " -> window"};
    if (!start.shown)
        return lines;
    const int focus = index == 0 ? 1 : start.focus_on_show;
    lines += {"glfwGetWindowAttrib " + w(index) + " 0x2000C -> " + std::to_string(focus)};
    if (focus)
        lines += {"glfwFocusWindow " + w(index)};
    return lines;
}

// Once the windows are shown, the program looks at where each window it saw shown ended up.
Lines placement_check(const Startup &start) {
    if (!start.x11)
        return {"glfwGetX11Display -> null"};
    Lines lines = {"glfwGetX11Display -> display"};
    if (start.shown)
        for (int i = 0; i < 4; ++i)
            lines += {"glfwGetX11Window " + w(i) + " -> window"};
    return lines;
}

Lines startup(const Startup &start = Startup()) {
    Lines lines = init_and_hints(start.decorated);
    for (int i = 0; i < 4; ++i)
        lines += window_setup(i, start);
    for (int i = 0; i < 4; ++i)
        lines += show(i, start);
    return lines + placement_check(start);
}

// One redraw pass; closing names the windows whose should-close flag is set by then.
Lines pass(const std::set<int> &closing = {}, bool clear = true) {
    Lines lines;
    for (int i = 0; i < 4; ++i) {
        lines += {"glfwMakeContextCurrent " + w(i)};
        if (clear)
            lines += {"glClear " + w(i) + " 0x4000"};
        lines += {"glfwSwapBuffers " + w(i),
                  "glfwWindowShouldClose " + w(i) + " -> " + (closing.count(i) ? "1" : "0")};
    }
    return lines;
}

const Lines wait_events = {"glfwWaitEvents"};
const Lines terminate_glfw = {"glfwTerminate"};
// The pass that saw a close request posts an event of its own for the wait that ends it.
const Lines final_wait = {"glfwPostEmptyEvent", "glfwWaitEvents"};

// The usual ending: a pass, then the close control of "Red" inside the wait that ends it.
const char *const close_first = "close 1 0\n";
Lines red_closed_in_next_wait(bool clear = true) {
    return pass({}, clear) + wait_events + Lines{"event close w0"} + pass({0}, clear) + final_wait +
           terminate_glfw;
}

std::string describe(const Lines &lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += "  " + std::to_string(i) + ": " + lines[i] + "\n";
    return text;
}

struct RunCase {
    const char *name;
    std::vector<std::string> args;
    std::string script;
    Lines calls;
    std::string status = "exit 0";
    std::string err = "";
};

// Runs the recorded build with the case's script and checks how it ended and what it called.
// display, when given, is the X server the x11 directive connects to.
void check_run(const RunCase &c, const std::string &display = "") {
    const gridlet::test::TempDir dir("driver");
    gridlet::test::write_file(dir.file("script"), c.script);
    std::vector<std::string> argv = {GRIDLET_BINARY};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    gridlet::test::Process::Options options;
    options.environment.set = {{"GRIDLET_RECORDER_SCRIPT", dir.file("script")},
                               {"GRIDLET_RECORDER_LOG", dir.file("log")}};
    if (!display.empty())
        options.environment.set["DISPLAY"] = display;
    gridlet::test::Process gridlet(argv, options);
    const auto status = gridlet.wait_for_exit(std::chrono::seconds(60));
    ASSERT_TRUE(status) << "case " << c.name << ": still running after 60 s";
    const Lines got = recorded_calls(gridlet::test::read_file(dir.file("log")));
    const std::string err = gridlet.stderr_text();
    const std::string out = gridlet.stdout_text();

    EXPECT_EQ(c.status, status->describe())
        << "case " << c.name << ": exit status: expected " << c.status << ", got "
        << status->describe() << "\nstderr:\n"
        << err;
    EXPECT_EQ(c.err, err) << "case " << c.name << ": stderr: expected \"" << c.err << "\", got \""
                          << err << "\"";
    EXPECT_EQ("", out) << "case " << c.name << ": stdout: expected nothing, got \"" << out << "\"";

    size_t at = 0;
    while (at < c.calls.size() && at < got.size() && c.calls[at] == got[at])
        ++at;
    if (at < c.calls.size() || at < got.size()) {
        const std::string expected_line = at < c.calls.size() ? c.calls[at] : "(end)";
        const std::string got_line = at < got.size() ? got[at] : "(end)";
        ADD_FAILURE() << "case " << c.name << ": call " << at << ": expected \"" << expected_line
                      << "\", got \"" << got_line << "\"\nexpected calls:\n"
                      << describe(c.calls) << "got calls:\n"
                      << describe(got);
    }
}

// Names the case instead of dumping its bytes in gtest's listings.
void PrintTo(const RunCase &c, std::ostream *os) {
    *os << c.name;
}

class DriverRun : public ::testing::TestWithParam<RunCase> {};

using gridlet::test::case_name;

// The whole start-up and shut-down written out once, as a reference for the builders above.
TEST(DriverSequence, StartUpLoopAndShutDownInFull) {
    const RunCase c = {
        "full sequence",
        {},
        "frame 0 8 31 8 8\nframe 1 8 31 8 8\nframe 2 8 31 8 8\nframe 3 8 31 8 8\nclose 1 0\n",
        {
            "glfwSetErrorCallback fn",
            "glfwInit -> 1",
            "glfwWindowHint 0x20005 0",
            "glfwWindowHint 0x20004 0",
            "glfwCreateWindow 200 200 \"Red\" null null -> w0",
            "glfwSetKeyCallback w0 fn",
            "glfwMakeContextCurrent w0",
            "gl_load w0",
            "glClearColor w0 0.949999988 0.319999993 0.109999999 1",
            "glfwGetWindowFrameSize w0 -> 8 31 8 8",
            "glfwSetWindowPos w0 100 100",
            "glfwGetX11Display -> null",
            "glfwWindowHint 0x2000C 1",
            "glfwCreateWindow 200 200 \"Green\" null null -> w1",
            "glfwSetKeyCallback w1 fn",
            "glfwMakeContextCurrent w1",
            "gl_load w1",
            "glClearColor w1 0.5 0.800000012 0.159999996 1",
            "glfwGetWindowFrameSize w1 -> 8 31 8 8",
            "glfwSetWindowPos w1 316 100",
            "glfwGetX11Display -> null",
            "glfwWindowHint 0x2000C 1",
            "glfwCreateWindow 200 200 \"Blue\" null null -> w2",
            "glfwSetKeyCallback w2 fn",
            "glfwMakeContextCurrent w2",
            "gl_load w2",
            "glClearColor w2 0 0.680000007 0.939999998 1",
            "glfwGetWindowFrameSize w2 -> 8 31 8 8",
            "glfwSetWindowPos w2 100 339",
            "glfwGetX11Display -> null",
            "glfwWindowHint 0x2000C 1",
            "glfwCreateWindow 200 200 \"Yellow\" null null -> w3",
            "glfwSetKeyCallback w3 fn",
            "glfwMakeContextCurrent w3",
            "gl_load w3",
            "glClearColor w3 0.980000019 0.74000001 0.0399999991 1",
            "glfwGetWindowFrameSize w3 -> 8 31 8 8",
            "glfwSetWindowPos w3 316 339",
            "glfwGetX11Display -> null",
            "glfwGetX11Display -> null",
            "glfwShowWindow w0",
            "glfwGetX11Display -> null",
            "glfwShowWindow w1",
            "glfwGetX11Display -> null",
            "glfwShowWindow w2",
            "glfwGetX11Display -> null",
            "glfwShowWindow w3",
            "glfwGetX11Display -> null",
            "glfwMakeContextCurrent w0",
            "glClear w0 0x4000",
            "glfwSwapBuffers w0",
            "glfwWindowShouldClose w0 -> 0",
            "glfwMakeContextCurrent w1",
            "glClear w1 0x4000",
            "glfwSwapBuffers w1",
            "glfwWindowShouldClose w1 -> 0",
            "glfwMakeContextCurrent w2",
            "glClear w2 0x4000",
            "glfwSwapBuffers w2",
            "glfwWindowShouldClose w2 -> 0",
            "glfwMakeContextCurrent w3",
            "glClear w3 0x4000",
            "glfwSwapBuffers w3",
            "glfwWindowShouldClose w3 -> 0",
            "glfwWaitEvents",
            "event close w0",
            "glfwMakeContextCurrent w0",
            "glClear w0 0x4000",
            "glfwSwapBuffers w0",
            "glfwWindowShouldClose w0 -> 1",
            "glfwMakeContextCurrent w1",
            "glClear w1 0x4000",
            "glfwSwapBuffers w1",
            "glfwWindowShouldClose w1 -> 0",
            "glfwMakeContextCurrent w2",
            "glClear w2 0x4000",
            "glfwSwapBuffers w2",
            "glfwWindowShouldClose w2 -> 0",
            "glfwMakeContextCurrent w3",
            "glClear w3 0x4000",
            "glfwSwapBuffers w3",
            "glfwWindowShouldClose w3 -> 0",
            "glfwPostEmptyEvent",
            "glfwWaitEvents",
            "glfwTerminate",
        },
    };
    // The builders must describe the same run, or the table cases below check the wrong thing.
    Startup start;
    start.frames = {{{8, 31, 8, 8}, {8, 31, 8, 8}, {8, 31, 8, 8}, {8, 31, 8, 8}}};
    start.positions = {{{100, 100}, {316, 100}, {100, 339}, {316, 339}}};
    ASSERT_EQ(c.calls, startup(start) + red_closed_in_next_wait())
        << "case full sequence: the expectation builders no longer describe the written-out run";
    check_run(c);
}

TEST_P(DriverRun, MakesTheExpectedCalls) {
    check_run(GetParam());
}

// ---- Switches: the hint values ----------------------------------------------------------------

Lines with_switches(int decorated, int focus_on_show) {
    Startup start;
    start.decorated = decorated;
    start.focus_on_show = focus_on_show;
    return startup(start) + red_closed_in_next_wait();
}

INSTANTIATE_TEST_SUITE_P(
    Switches, DriverRun,
    ::testing::Values(RunCase{"none", {}, close_first, with_switches(0, 1)},
                      RunCase{"b", {"-b"}, close_first, with_switches(1, 1)},
                      RunCase{"f", {"-f"}, close_first, with_switches(0, 0)},
                      RunCase{"bf", {"-bf"}, close_first, with_switches(1, 0)},
                      RunCase{"f_then_b", {"-f", "-b"}, close_first, with_switches(1, 0)}),
    case_name);

// ---- Placement: each window by its own frame extents --------------------------------------------

Lines placed(const std::array<Extents, 4> &frames, const std::array<Point, 4> &positions) {
    Startup start;
    start.frames = frames;
    start.positions = positions;
    return startup(start) + red_closed_in_next_wait();
}

INSTANTIATE_TEST_SUITE_P(
    Placement, DriverRun,
    ::testing::Values(
        RunCase{"no_frames",
                {},
                close_first,
                placed({{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
                       {{{100, 100}, {300, 100}, {100, 300}, {300, 300}}})},
        RunCase{"title_bar_frames",
                {},
                "frame 0 8 31 8 8\nframe 1 8 31 8 8\nframe 2 8 31 8 8\nframe 3 8 31 8 8\n"
                "close 1 0\n",
                placed({{{8, 31, 8, 8}, {8, 31, 8, 8}, {8, 31, 8, 8}, {8, 31, 8, 8}}},
                       {{{100, 100}, {316, 100}, {100, 339}, {316, 339}}})},
        // Column 1 uses its own left and right, row 1 its own top and bottom: taking the
        // neighbour's would give (304,100), (100,306) and (304,306).
        RunCase{"own_frames",
                {},
                "frame 0 1 2 3 4\nframe 1 10 20 30 40\nframe 2 5 6 7 8\nframe 3 11 13 17 19\n"
                "close 1 0\n",
                placed({{{1, 2, 3, 4}, {10, 20, 30, 40}, {5, 6, 7, 8}, {11, 13, 17, 19}}},
                       {{{100, 100}, {340, 100}, {100, 314}, {328, 332}}})}),
    case_name);

// ---- Start-up failures: nothing shown, no loop -------------------------------------------------

Lines creation_fails_at(int failing) {
    Startup start;
    Lines lines = init_and_hints(0);
    for (int i = 0; i < failing; ++i)
        lines += window_setup(i, start);
    return lines + focus_hint(failing, start) + create(failing, "null") + terminate_glfw;
}

INSTANTIATE_TEST_SUITE_P(
    StartFailures, DriverRun,
    ::testing::Values(
        // glfwTerminate is not called when glfwInit failed.
        RunCase{"init_fails",
                {},
                "fail-init\n",
                {"glfwSetErrorCallback fn", "glfwInit -> 0"},
                "exit 1"},
        RunCase{"window_0_fails", {}, "fail-create 0\n", creation_fails_at(0), "exit 1"},
        RunCase{"window_2_fails", {}, "fail-create 2\n", creation_fails_at(2), "exit 1"},
        RunCase{"window_3_fails", {}, "fail-create 3\n", creation_fails_at(3), "exit 1"}),
    case_name);

// ---- The loop and the keys --------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    Loop, DriverRun,
    ::testing::Values(
        // The pass after the request still draws all four, then one more wait ends it.
        RunCase{"escape_on_blue",
                {},
                "key 1 2 256 1\n",
                startup() + pass() + wait_events +
                    Lines{"event key w2 256 1", "glfwSetWindowShouldClose w2 1"} + pass({2}) +
                    final_wait + terminate_glfw},
        RunCase{"escape_on_two_windows_in_one_wait",
                {},
                "key 1 0 256 1\nkey 1 3 256 1\n",
                startup() + pass() + wait_events +
                    Lines{"event key w0 256 1", "glfwSetWindowShouldClose w0 1",
                          "event key w3 256 1", "glfwSetWindowShouldClose w3 1"} +
                    pass({0, 3}) + final_wait + terminate_glfw},
        // Waits that bring nothing keep the loop going.
        RunCase{"close_control_in_third_wait",
                {},
                "close 3 1\n",
                startup() + pass() + wait_events + pass() + wait_events + pass() + wait_events +
                    Lines{"event close w1"} + pass({1}) + final_wait + terminate_glfw},
        // Releases, repeats and other keys call nothing and leave the loop running.
        RunCase{"keys_that_do_nothing",
                {},
                "key 1 1 256 0\nkey 1 1 256 2\nkey 1 0 32 0\nkey 1 0 32 2\nkey 1 2 65 1\n"
                "key 1 3 257 1\nkey 1 3 81 1\nclose 2 0\n",
                startup() + pass() + wait_events +
                    Lines{"event key w1 256 0", "event key w1 256 2", "event key w0 32 0",
                          "event key w0 32 2", "event key w2 65 1", "event key w3 257 1",
                          "event key w3 81 1"} +
                    red_closed_in_next_wait()},
        // The window goes where it says it is, not back to its grid cell.
        RunCase{"space_reapplies_reported_position",
                {},
                "pos 1 523 77\nkey 1 1 32 1\nclose 2 0\n",
                startup() + pass() + wait_events +
                    Lines{"event key w1 32 1", "glfwGetWindowPos w1 -> 523 77",
                          "glfwSetWindowPos w1 523 77"} +
                    red_closed_in_next_wait()}),
    case_name);

// ---- GLFW errors: one line each on stderr, the description alone ------------------------------

// The recorder writes a call's line as it returns, so an error raised inside comes first.
Lines error_before(Lines lines, const std::string &call, const std::string &error) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == call) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), error);
            break;
        }
    return lines;
}

const char *const display_missing = "X11: The DISPLAY environment variable is missing";

INSTANTIATE_TEST_SUITE_P(
    Errors, DriverRun,
    ::testing::Values(
        // The callback is in place before glfwInit, so what goes wrong inside it is shown.
        RunCase{"inside_failing_init",
                {},
                "fail-init\nerror glfwInit 1 65544 " + std::string(display_missing) + "\n",
                {"glfwSetErrorCallback fn", "event error 65544 " + std::string(display_missing),
                 "glfwInit -> 0"},
                "exit 1",
                "Error: " + std::string(display_missing) + "\n"},
        RunCase{"inside_init_that_succeeds",
                {},
                "error glfwInit 1 65544 Fake: no joysticks\nclose 1 0\n",
                error_before(startup() + red_closed_in_next_wait(), "glfwInit -> 1",
                             "event error 65544 Fake: no joysticks"),
                "exit 0",
                "Error: Fake: no joysticks\n"},
        RunCase{"inside_failing_creation",
                {},
                "fail-create 1\nerror glfwCreateWindow 2 65543 GLX: No GLXFBConfigs returned\n",
                error_before(creation_fails_at(1),
                             "glfwCreateWindow 200 200 \"Green\" null null -> null",
                             "event error 65543 GLX: No GLXFBConfigs returned"),
                "exit 1",
                "Error: GLX: No GLXFBConfigs returned\n"},
        // Any other call: the program goes on. The '%' must reach stderr as it is.
        RunCase{"inside_set_pos",
                {},
                "error glfwSetWindowPos 3 65544 Fake: 100% off %s %d screen\nclose 1 0\n",
                error_before(startup() + red_closed_in_next_wait(), "glfwSetWindowPos w2 100 300",
                             "event error 65544 Fake: 100% off %s %d screen"),
                "exit 0",
                "Error: Fake: 100% off %s %d screen\n"},
        RunCase{
            "two_errors_two_lines",
            {},
            "error glfwInit 1 65544 Fake: first\nerror glfwSwapBuffers 6 65545 Fake: "
            "second\nclose 1 0\n",
            error_before(startup(), "glfwInit -> 1", "event error 65544 Fake: first") + pass() +
                wait_events + Lines{"event close w0"} +
                error_before(pass({0}), "glfwSwapBuffers w1", "event error 65545 Fake: second") +
                final_wait + terminate_glfw,
            "exit 0",
            "Error: Fake: first\nError: Fake: second\n"}),
    case_name);

// ---- Slots the loads leave null: those calls are skipped, nothing else changes -----------------

Lines without_clear_color() {
    Startup start;
    start.clear_color = false;
    return startup(start);
}

INSTANTIATE_TEST_SUITE_P(
    NullSlots, DriverRun,
    ::testing::Values(
        RunCase{"no_glClearColor",
                {},
                "null-proc glClearColor\nclose 1 0\n",
                without_clear_color() + red_closed_in_next_wait()},
        RunCase{"no_glClear",
                {},
                "null-proc glClear\nclose 1 0\n",
                startup() + red_closed_in_next_wait(false)},
        RunCase{"neither",
                {},
                "null-proc glClearColor\nnull-proc glClear\nclose 1 0\n",
                without_clear_color() + red_closed_in_next_wait(false)},
        // No version can be read, so the loads store nothing and both slots stay null.
        RunCase{"no_version",
                {},
                "null-proc glGetString\nclose 1 0\n",
                without_clear_color() + red_closed_in_next_wait(false)}),
    case_name);

// ---- Decorated windows on X11: the program asks for the frame itself first ---------------------

// Who answers frame extents requests on the test's own X server.
enum class Manager {
    none,          // no window manager: nothing lists the request
    never_answers, // the root lists the request as supported, and nobody answers it
    not_listing,   // a client manages the screen (redirects the root) and lists nothing
    openbox,       // a real window manager, which answers
};

struct FrameRequestCase {
    const char *name;
    std::vector<std::string> args;
    Manager manager;
    FrameRequest request;
};

void PrintTo(const FrameRequestCase &c, std::ostream *os) {
    *os << c.name;
}

// What a window manager that never answers leaves on the root: a claim that it does.
void claim_frame_requests_are_answered(gridlet::test::XClient &x) {
    Display *display = x.display();
    const Atom listed[] = {XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False),
                           XInternAtom(display, "_NET_FRAME_EXTENTS", False)};
    XChangeProperty(display, x.root(), XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char *>(listed), 2);
    x.sync();
}

// What a window manager without the request leaves: the root's children redirected to it, and
// no _NET_SUPPORTED.
void manage_without_listing(gridlet::test::XClient &x) {
    XSelectInput(x.display(), x.root(), SubstructureRedirectMask);
    x.sync();
}

class FrameRequestRun : public ::testing::TestWithParam<FrameRequestCase> {};

TEST_P(FrameRequestRun, ReadsTheFrameOnlyWhenTheWindowManagerAnswers) {
    const FrameRequestCase &c = GetParam();
    gridlet::test::XServer server;
    gridlet::test::XClient x(server.display());
    std::unique_ptr<gridlet::test::WindowManager> wm;
    if (c.manager == Manager::openbox)
        wm = std::make_unique<gridlet::test::WindowManager>(server.display());
    if (c.manager == Manager::never_answers)
        claim_frame_requests_are_answered(x);
    if (c.manager == Manager::not_listing)
        manage_without_listing(x);

    Startup start;
    for (const std::string &arg : c.args) {
        start.decorated = start.decorated || arg == "-b";
        start.focus_on_show = start.focus_on_show && arg != "-f";
    }
    start.frame_request = c.request;
    start.x11 = true;
    // The client that manages the screen without listing the request never maps a window.
    start.shown = c.manager != Manager::not_listing;
    start.frames = {{{8, 31, 8, 8}, {8, 31, 8, 8}, {8, 31, 8, 8}, {8, 31, 8, 8}}};
    start.positions = {{{100, 100}, {316, 100}, {100, 339}, {316, 339}}};
    std::string err;
    if (c.request == FrameRequest::unanswered || c.request == FrameRequest::not_offered) {
        // The frames GLFW would report are never asked for: every window is placed frameless.
        start.positions = {{{100, 100}, {300, 100}, {100, 300}, {300, 300}}};
        const std::string why =
            c.request == FrameRequest::unanswered ? "\" in time" : "\" before it is shown";
        for (const gridlet::test::GridWindow &window : grid)
            err += "Error: The window manager " +
                   std::string(c.request == FrameRequest::unanswered ? "did" : "does") +
                   " not report the frame of \"" + window.title + why +
                   "; it is placed as if it had none\n";
    }
    if (!start.shown) {
        // The first window is waited for a bounded time, the others not at all.
        for (const gridlet::test::GridWindow &window : grid)
            err += "Error: The window manager did not show \"" + std::string(window.title) +
                   "\" in time; it may show it later, without the focus\n";
    }
    const std::string frames =
        "frame 0 8 31 8 8\nframe 1 8 31 8 8\nframe 2 8 31 8 8\nframe 3 8 31 8 8\n";
    check_run({c.name, c.args, "x11\n" + frames + close_first,
               startup(start) + red_closed_in_next_wait(), "exit 0", err},
              server.display());
}

INSTANTIATE_TEST_SUITE_P(
    X11, FrameRequestRun,
    ::testing::Values(
        FrameRequestCase{"no_window_manager", {"-b"}, Manager::none, FrameRequest::not_listed},
        FrameRequestCase{"answered", {"-b"}, Manager::openbox, FrameRequest::answered},
        // Shown by the window manager, only the first window asks for the focus.
        FrameRequestCase{
            "answered_focus_on_show_off", {"-b", "-f"}, Manager::openbox, FrameRequest::answered},
        FrameRequestCase{
            "never_answered", {"-b"}, Manager::never_answers, FrameRequest::unanswered},
        FrameRequestCase{"not_offered", {"-b"}, Manager::not_listing, FrameRequest::not_offered},
        // An undecorated window's frame is read at once, as the window manager is not asked.
        FrameRequestCase{
            "never_answered_undecorated", {}, Manager::never_answers, FrameRequest::not_x11},
        FrameRequestCase{
            "not_offered_undecorated", {}, Manager::not_listing, FrameRequest::not_x11}),
    case_name);

} // namespace
