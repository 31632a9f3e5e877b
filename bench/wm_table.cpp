// gridlet under every window manager the harness knows, plain and with -b: whether the grid
// comes out exact, how long start-up takes, and which error lines it writes.
//
//   gridlet_wm_table [runs] [manager...]   (default: 3 runs of each case, every manager)
//
// Prints a Markdown table, a row for each manager and switch. Each run has a virtual X server
// and the window manager of its own, with its stock configuration (openbox, fluxbox and jwm with
// the harness's, which only turn off focus for new windows, bindings and snapping). Start-up is
// the time from the program's start until it answers from its event wait; the median over the
// runs. "cells" says whether every content area sits in the grid cell that the windows' frames
// give, as the window manager reports them once shown (_NET_FRAME_EXTENTS) or else as the window
// tree shows them: the frames abut, neither overlapping nor leaving gaps. "visible" says whether
// every window shows its colour at its corners and centre: nothing of a neighbour, frame or
// shadow covers it, and it is on the screen. Where the manager never shows all four windows at
// once (tabs, one window at a time) neither holds, and start-up, which the grid's being shown
// and answering marks, is not measured. The error lines are the program's, each with the
// windows' titles and positions taken out, and how many of them one run writes: each form is
// numbered, and listed under the table. Where the windows are not in their cells, stderr says
// where they are, for one run.

#include "grid_run.h"
#include "process.h"
#include "window_manager.h"
#include "xclient.h"
#include "xserver.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace gridlet::test;

namespace {

struct Outcome {
    long wall_ms = 0;
    bool cells = false;
    bool visible = false;
    bool all_shown = true;             // false where the manager shows one window at a time
    std::map<std::string, int> errors; // each line's form, and how often one run wrote it
    std::string placement;             // where the windows are, when not in their cells
    std::string failure;               // why the run did not come to its loop, if it did not
};

// The line's form, the same for each window and wherever it went: every window's title becomes
// "<window>", the neighbours it covers <neighbours>, a position (x, y), and a window id 0x....
std::string line_form(std::string line) {
    for (const GridWindow &w : grid) {
        const std::string quoted = std::string("\"") + w.title + "\"";
        for (std::size_t at = line.find(quoted); at != std::string::npos;
             at = line.find(quoted, at))
            line.replace(at, quoted.size(), "\"<window>\"");
    }
    static const std::regex position("\\(-?[0-9]+, -?[0-9]+\\)");
    static const std::regex id("0x[0-9a-fA-F]+");
    static const std::regex neighbours(
        "over part of \"<window>\"(, \"<window>\")*( and \"<window>\")?");
    line = std::regex_replace(line, neighbours, "over part of <neighbours>");
    return std::regex_replace(std::regex_replace(line, position, "(x, y)"), id, "0x...");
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

// Every grid window that the program has made, shown or not, by its title.
std::map<std::string, Window> made_windows(XClient &client) {
    std::map<std::string, Window> made;
    std::vector<::Window> pending = {client.root()};
    while (!pending.empty()) {
        const ::Window parent = pending.back();
        pending.pop_back();
        ::Window root = 0;
        ::Window up = 0;
        ::Window *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(client.display(), parent, &root, &up, &children, &count))
            continue;
        for (unsigned i = 0; i < count; ++i) {
            pending.push_back(children[i]);
            const std::string title = client.title(children[i]);
            for (const std::string &wanted : grid_titles) {
                if (title == wanted)
                    made.emplace(title, children[i]);
            }
        }
        if (children)
            XFree(children);
    }
    return made;
}

Outcome run_once(WindowManager::Kind kind, bool decorated) {
    Outcome outcome;
    try {
        XServer server;
        WindowManager wm(server.display(), kind);
        XClient client(server.display());
        std::vector<std::string> argv = {GRIDLET_BINARY};
        if (decorated)
            argv.push_back("-b");
        const std::unique_ptr<Process> gridlet = start_on(server.display(), argv);
        const auto ended = [&] {
            if (!gridlet->exited())
                return std::string();
            const std::vector<std::string> lines = split_lines(gridlet->stderr_text());
            return "gridlet " + gridlet->status()->describe() +
                   (lines.empty() ? std::string() : ": " + lines.back());
        };
        // Made first, then shown: a manager that tiles windows into tabs or shows one at a time
        // (notion, ratpoison) never shows them all.
        std::map<std::string, Window> windows;
        poll_until([&] {
            windows = made_windows(client);
            return gridlet->exited() || windows.size() == grid_titles.size();
        });
        if (!ended().empty() || windows.size() != grid_titles.size()) {
            outcome.failure = ended().empty() ? "gridlet made no grid in time" : ended();
            return outcome;
        }
        try {
            client.wait_for_windows(grid_titles, 5s);
        } catch (const std::runtime_error &) {
            outcome.all_shown = false;
        }
        if (!outcome.all_shown) {
            // Its start-up cannot be told here: it is the time to the event wait, which the
            // grid's being shown and answering marks.
            if (!client.try_ping(windows.at(grid[0].title)))
                outcome.failure = ended().empty() ? "gridlet's window went" : ended();
            for (const std::string &line : split_lines(gridlet->stderr_text()))
                ++outcome.errors[line_form(line)];
            return outcome;
        }
        StartupCost cost;
        windows = wait_until_in_loop(client, true, *gridlet, cost);
        outcome.wall_ms = cost.wall_ms;
        outcome.cells = true;
        std::ostringstream placement;
        for (int i = 0; i < 4; ++i) {
            const Window window = windows.at(grid[i].title);
            const FrameExtents frame = frame_of(client, window);
            const Rect content = client.content_rect(window);
            outcome.cells = outcome.cells && content == grid_cell(i, frame);
            placement << " " << grid[i].title << " " << content << " in cell "
                      << grid_cell(i, frame) << ", frame " << frame << ";";
        }
        if (!outcome.cells)
            outcome.placement = placement.str();
        try {
            outcome.visible = colour_mismatches(client, windows).empty();
        } catch (const std::runtime_error &) {
            // A window partly off the screen, where it cannot be read.
            outcome.visible = false;
        }
        for (const std::string &line : split_lines(gridlet->stderr_text()))
            ++outcome.errors[line_form(line)];
        gridlet->stop();
    } catch (const std::exception &e) {
        outcome.failure = e.what();
    }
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

// The line forms met so far, numbered from 1 in the order met, for the list under the table.
std::vector<std::string> forms_met;

std::string form_number(const std::string &form) {
    auto at = std::find(forms_met.begin(), forms_met.end(), form);
    if (at == forms_met.end())
        at = forms_met.insert(at, form);
    return "(" + std::to_string(at - forms_met.begin() + 1) + ")";
}

// "4 × (1)", or "2 to 4 × (1)" where the runs differ, or "in 1 of 3 runs: 4 × (2)".
std::string error_summary(const std::vector<Outcome> &outcomes) {
    std::set<std::string> forms;
    for (const Outcome &o : outcomes) {
        for (const auto &[form, count] : o.errors)
            forms.insert(form);
    }
    std::string summary;
    for (const std::string &form : forms) {
        int least = 1 << 30;
        int most = 0;
        int runs_with = 0;
        for (const Outcome &o : outcomes) {
            const auto found = o.errors.find(form);
            const int count = found == o.errors.end() ? 0 : found->second;
            least = std::min(least, count);
            most = std::max(most, count);
            runs_with += count > 0;
        }
        std::string count = std::to_string(most);
        if (least > 0 && least != most)
            count = std::to_string(least) + " to " + count;
        std::string part = count + " × " + form_number(form);
        if (runs_with < static_cast<int>(outcomes.size()))
            part = "in " + std::to_string(runs_with) + " of " + std::to_string(outcomes.size()) +
                   " runs: " + part;
        summary += (summary.empty() ? "" : "<br>") + part;
    }
    return summary.empty() ? "none" : summary;
}

} // namespace

int main(int argc, char **argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<WindowManager::Kind> kinds;
    for (int i = 2; i < argc; ++i) {
        bool known = false;
        for (const WindowManager::Kind kind : WindowManager::kinds()) {
            if (argv[i] == std::string(WindowManager::name(kind))) {
                kinds.push_back(kind);
                known = true;
            }
        }
        if (!known) {
            std::fprintf(stderr, "gridlet_wm_table: no window manager \"%s\" in the harness\n",
                         argv[i]);
            return 2;
        }
    }
    if (kinds.empty())
        kinds = WindowManager::kinds();

    std::printf("| window manager | switch | cells | visible | start-up | `Error:` lines |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const WindowManager::Kind kind : kinds) {
        for (const bool decorated : {false, true}) {
            std::vector<Outcome> outcomes;
            std::vector<long> wall;
            bool cells = true;
            bool visible = true;
            bool all_shown = true;
            std::string failure;
            for (int i = 0; i < runs && failure.empty(); ++i) {
                outcomes.push_back(run_once(kind, decorated));
                failure = outcomes.back().failure;
                wall.push_back(outcomes.back().wall_ms);
                cells = cells && outcomes.back().cells;
                visible = visible && outcomes.back().visible;
                all_shown = all_shown && outcomes.back().all_shown;
            }
            // Where the windows went, for the notes under the table.
            for (const Outcome &o : outcomes) {
                if (!o.placement.empty()) {
                    std::fprintf(stderr, "%s %s:%s\n", WindowManager::name(kind),
                                 decorated ? "-b" : "plain", o.placement.c_str());
                    break;
                }
            }
            const char *name = WindowManager::name(kind);
            const char *switches = decorated ? "`-b`" : "";
            if (!failure.empty()) {
                // The first line of what went wrong: the rest is the manager's own output.
                std::printf("| %s | %s | no grid: %s | | | |\n", name, switches,
                            failure.substr(0, failure.find('\n')).c_str());
                std::fflush(stdout);
                continue;
            }
            const std::string startup =
                all_shown ? std::to_string(median(wall)) + " ms" : std::string("not measured");
            std::printf("| %s | %s | %s | %s | %s | %s |\n", name, switches,
                        all_shown ? yes_no(cells) : "no: not all shown", yes_no(visible),
                        startup.c_str(), error_summary(outcomes).c_str());
            std::fflush(stdout);
        }
    }
    std::printf("\n");
    for (std::size_t i = 0; i < forms_met.size(); ++i)
        std::printf("(%zu) %s\n", i + 1, forms_met[i].c_str());
    return 0;
}
