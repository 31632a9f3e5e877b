// gridlet as the tests and benchmarks meet it: its four windows, starting it on a display of
// their own, knowing when it is in its loop, checking what its windows show, ending it with escape.
#ifndef GRIDLET_HARNESS_GRID_RUN_H
#define GRIDLET_HARNESS_GRID_RUN_H

#include "process.h"
#include "xclient.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gridlet::test {

// The windows in the program's table order, with the clear colour each one shows: index i
// sits in column i & 1, row i >> 1.
struct GridWindow {
    const char *title;
    double red, green, blue;
};

extern const GridWindow grid[4];
extern const std::vector<std::string> grid_titles;

// Where window i's content area belongs, given the extents e of its own frame: the grid starts at
// (100, 100), and the second column and row lie one window and one such frame further on.
Rect grid_cell(int i, const FrameExtents &e);

// Runs argv (the program and its switches) with DISPLAY set to display.
std::unique_ptr<Process> start_on(const std::string &display, std::vector<std::string> argv);

// Waits until the four windows are viewable and the program answers from its event wait;
// with a window manager, also until that has handled the program's requests.
std::map<std::string, Window> wait_until_in_loop(XClient &x, bool window_manager);

// What the program had spent by its first answer from the event wait: the time since it was
// started, and its CPU time.
struct StartupCost {
    long wall_ms = 0;
    long cpu_ms = 0;
};
// The same wait, measuring gridlet's start-up on the way.
std::map<std::string, Window> wait_until_in_loop(XClient &x, bool window_manager,
                                                 const Process &gridlet, StartupCost &cost);

// Whether stderr may be empty.
enum class ErrorLines { any, at_least_one };
// "" when text is what the program writes on stderr: complete lines, each an error report,
// "Error: " and a description, with none of GLFW's numeric error codes (0x00010001 and up)
// showing; else what is wrong.
std::string error_line_problems(const std::string &text, ErrorLines expected = ErrorLines::any);

// The clear colour of w as the 8-bit screen shows it.
Rgb screen_colour(const GridWindow &w);

// Whether got is w's clear colour, allowing one step of rounding between the float colour and
// the 8-bit screen in each channel.
bool shows_colour(const Rgb &got, const GridWindow &w);

// "" when every window shows its clear colour at its corners and centre, else what is wrong.
std::string colour_mismatches(XClient &x, const std::map<std::string, Window> &windows);

// Where each window's content area and frame are, by title.
struct Placement {
    std::map<std::string, Rect> content;
    std::map<std::string, Rect> frame;
};
Placement placement_of(XClient &x, const std::map<std::string, Window> &windows);
// "" when every window's content area and frame are where they were, else which moved where.
std::string moves(const Placement &before, const Placement &now);

// Hides the four windows behind a window of our own, then shows them again and waits until they
// show their colours: "" once they do, else what is wrong. As nothing restores a window's
// content but its owner, this shows that the program still draws after events.
std::string mismatches_after_uncovering(XClient &x, const std::map<std::string, Window> &windows);

// Gives the window input focus straight through the server, as nobody but a window manager
// normally would: for when none runs.
void focus_directly(XClient &x, Window window);

// Types escape into the focused window as a user does: the press, which asks the window to
// close, then (once the program has read it, or has already ended on another event) the
// release, which ends the program's last event wait. Returns how the program ended, or nothing
// if it still runs after the usual bound.
std::optional<ExitStatus> end_with_escape(XClient &x, Window focused, Process &gridlet);

} // namespace gridlet::test

#endif
