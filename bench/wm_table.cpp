// gridlet under each window manager the harness knows, plain and with -b: whether the grid
// comes out exact, how long start-up takes, and which error lines it writes.
//
//   gridlet_wm_table [runs]      (default: 3 runs of each case)
//
// Each run has a virtual X server and the window manager of its own, with its stock
// configuration (openbox, fluxbox and jwm with the harness's, which only turn off focus for new
// windows, bindings and snapping). Start-up is the time from the program's start until it
// answers from its event wait, with its CPU time by then; medians over the runs. "cells" says
// whether every content area sits in the grid cell that the windows' frames give, as the window
// manager reports them once shown (_NET_FRAME_EXTENTS) or else as the window tree shows them:
// the frames abut, neither overlapping nor leaving gaps. "visible" says whether every window
// shows its colour at its corners and centre: nothing of a neighbour, frame or shadow, covers it.

#include "grid_run.h"
#include "process.h"
#include "window_manager.h"
#include "xclient.h"
#include "xserver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace gridlet::test;

namespace {

struct Outcome {
    long wall_ms = 0;
    long cpu_ms = 0;
    bool cells = false;
    bool visible = false;
    std::set<std::string> errors; // the error lines, with the window's title taken out
    std::string failure;          // why the run did not come to its loop, if it did not
};

// The line's form, the same for each window: its title becomes "<window>".
std::string line_form(std::string line) {
    for (const GridWindow &w : grid) {
        const std::string quoted = std::string("\"") + w.title + "\"";
        const std::size_t at = line.find(quoted);
        if (at != std::string::npos)
            line.replace(at, quoted.size(), "\"<window>\"");
    }
    return line;
}

// The window's frame as the window manager reports it, or else as the window tree shows it.
FrameExtents frame_of(XClient &client, Window window) {
    if (const std::optional<FrameExtents> reported = client.frame_extents(window))
        return *reported;
    const Rect content = client.content_rect(window);
    const Rect frame = client.frame_rect(window);
    FrameExtents e;
    e.left = content.x - frame.x;
    e.top = content.y - frame.y;
    e.right = frame.x + frame.width - content.x - content.width;
    e.bottom = frame.y + frame.height - content.y - content.height;
    return e;
}

Outcome run_once(WindowManager::Kind kind, bool decorated) {
    Outcome outcome;
    XServer server;
    WindowManager wm(server.display(), kind);
    XClient client(server.display());
    std::vector<std::string> argv = {GRIDLET_BINARY};
    if (decorated)
        argv.push_back("-b");
    const std::unique_ptr<Process> gridlet = start_on(server.display(), argv);
    std::map<std::string, Window> windows;
    StartupCost cost;
    try {
        windows = wait_until_in_loop(client, true, *gridlet, cost);
    } catch (const std::exception &e) {
        outcome.failure = e.what();
        return outcome;
    }
    outcome.wall_ms = cost.wall_ms;
    outcome.cpu_ms = cost.cpu_ms;
    outcome.cells = true;
    for (int i = 0; i < 4; ++i) {
        const Window window = windows.at(grid[i].title);
        outcome.cells =
            outcome.cells && client.content_rect(window) == grid_cell(i, frame_of(client, window));
    }
    outcome.visible = colour_mismatches(client, windows).empty();
    for (const std::string &line : split_lines(gridlet->stderr_text()))
        outcome.errors.insert(line_form(line));
    gridlet->stop();
    return outcome;
}

template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const char *yes_no(bool value) {
    return value ? "yes" : "no";
}

} // namespace

int main(int argc, char **argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::printf("%-9s %-3s %-5s %-7s %-10s %-8s %s\n", "manager", "-b", "cells", "visible",
                "start-up", "CPU", "error lines");
    for (const WindowManager::Kind kind : WindowManager::kinds()) {
        for (const bool decorated : {false, true}) {
            std::vector<long> wall;
            std::vector<long> cpu;
            bool cells = true;
            bool visible = true;
            std::set<std::string> errors;
            std::string failure;
            for (int i = 0; i < runs && failure.empty(); ++i) {
                const Outcome outcome = run_once(kind, decorated);
                failure = outcome.failure;
                wall.push_back(outcome.wall_ms);
                cpu.push_back(outcome.cpu_ms);
                cells = cells && outcome.cells;
                visible = visible && outcome.visible;
                errors.insert(outcome.errors.begin(), outcome.errors.end());
            }
            if (!failure.empty()) {
                std::printf("%-9s %-3s not in its loop: %s\n", WindowManager::name(kind),
                            decorated ? "-b" : "", failure.c_str());
                continue;
            }
            std::string lines;
            for (const std::string &e : errors)
                lines += (lines.empty() ? "" : " | ") + e;
            std::printf("%-9s %-3s %-5s %-7s %5ld ms   %4ld ms  %s\n", WindowManager::name(kind),
                        decorated ? "-b" : "", yes_no(cells), yes_no(visible), median(wall),
                        median(cpu), lines.empty() ? "none" : lines.c_str());
            std::fflush(stdout);
        }
    }
    return 0;
}
