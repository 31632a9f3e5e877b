/*
 * Starts the program on an X display, waits until it is in its loop, and judges what its windows
 * show. The waits hand back a map from title to window, which the later checks use to find the
 * windows. The checks return their findings as text, empty when all is well, so a test can print
 * the result as it stands; focus_directly throws instead. No state is kept between calls, and the
 * constant table of windows is what the functions share.
 */
#include "grid_run.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace gridlet::test {

const GridWindow grid[4] = {
    {"Red", 0.95, 0.32, 0.11},
    {"Green", 0.5, 0.8, 0.16},
    {"Blue", 0.0, 0.68, 0.94},
    {"Yellow", 0.98, 0.74, 0.04},
};

const std::vector<std::string> grid_titles = {grid[0].title, grid[1].title, grid[2].title,
                                              grid[3].title};

// Bit 0 of i picks the column and the bits above it the row, so i must be 0 to 3. With a frame of
// 1 left, 1 right, 20 top and 1 bottom, window 3 lands at x = 100 + 202 = 302 and y = 100 + 221 =
// 321.
Rect grid_cell(int i, const FrameExtents &e) {
    return {100 + (i & 1) * (200 + e.left + e.right), 100 + (i >> 1) * (200 + e.top + e.bottom),
            200, 200};
}

std::unique_ptr<Process> start_on(const std::string &display, std::vector<std::string> argv) {
    Process::Options options;
    // WAYLAND_DISPLAY is taken out so that the child does not find a Wayland session through it.
    options.environment.set = {{"DISPLAY", display}};
    options.environment.unset = {"WAYLAND_DISPLAY"};
    return std::make_unique<Process>(std::move(argv), options);
}

namespace {

// gridlet and cost go together: both null for a plain wait, both set for a measured one.
std::map<std::string, Window> wait_for_loop(XClient &x, bool window_manager, const Process *gridlet,
                                            StartupCost *cost) {
    // The program gives the window manager a bounded time to show each window, so one that
    // would sleep on a request it has already read is kept awake meanwhile.
    std::map<std::string, Window> windows =
        x.wait_for_windows(grid_titles, default_timeout, window_manager);
    // The answer comes from inside the event wait, so every window has been drawn once.
    x.ping(windows.at("Red"));
    // Read before wm_sync, so the figures leave out the wait for the window manager that follows.
    if (gridlet) {
        cost->cpu_ms = gridlet->cpu_time_ms();
        cost->wall_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - gridlet->started())
                            .count();
    }
    if (window_manager)
        x.wm_sync();
    return windows;
}

} // namespace

std::map<std::string, Window> wait_until_in_loop(XClient &x, bool window_manager) {
    return wait_for_loop(x, window_manager, nullptr, nullptr);
}

std::map<std::string, Window> wait_until_in_loop(XClient &x, bool window_manager,
                                                 const Process &gridlet, StartupCost &cost) {
    return wait_for_loop(x, window_manager, &gridlet, &cost);
}

std::string error_line_problems(const std::string &text, ErrorLines expected) {
    // The match must cover the whole line, so an empty line fails, and so does "Error: " with
    // nothing after it.
    const std::regex line_form("Error: \\S.*");
    // The decimal form takes 65537 to 65552, which is 0x10001 to 0x10010; the hexadecimal ones
    // take 0x10000 to 0x1001f after any number of leading zeros.
    const std::regex numeric_code("\\b655(3[7-9]|4[0-9]|5[0-2])\\b|0x0*1000[0-9a-fA-F]|"
                                  "0x0*1001[0-9a-fA-F]");
    std::ostringstream wrong;
    if (expected == ErrorLines::at_least_one && text.empty())
        wrong << "nothing on stderr; ";
    if (!text.empty() && text.back() != '\n')
        wrong << "the last line is unfinished; ";
    for (const std::string &line : split_lines(text)) {
        if (!std::regex_match(line, line_form))
            wrong << "not an error report: \"" << line << "\"; ";
        if (std::regex_search(line, numeric_code))
            wrong << "a GLFW error code shows: \"" << line << "\"; ";
    }
    return wrong.str();
}

Rgb screen_colour(const GridWindow &w) {
    // For Red, 0.95 * 255 = 242.25 gives 242 and 0.32 * 255 = 81.6 gives 82.
    return {int(std::lround(w.red * 255)), int(std::lround(w.green * 255)),
            int(std::lround(w.blue * 255))};
}

bool shows_colour(const Rgb &got, const GridWindow &w) {
    const Rgb want = screen_colour(w);
    return std::abs(got.red - want.red) <= 1 && std::abs(got.green - want.green) <= 1 &&
           std::abs(got.blue - want.blue) <= 1;
}

std::string colour_mismatches(XClient &x, const std::map<std::string, Window> &windows) {
    const Point samples[] = {{0, 0}, {199, 0}, {0, 199}, {199, 199}, {100, 100}};
    std::ostringstream wrong;
    for (const GridWindow &w : grid) {
        for (const Point &at : samples) {
            // A title absent from the map makes at() throw, so windows must hold all four.
            const Rgb got = x.pixel(windows.at(w.title), at.x, at.y);
            if (!shows_colour(got, w))
                wrong << w.title << " at " << at << " shows " << got << ", want "
                      << screen_colour(w) << "; ";
        }
    }
    return wrong.str();
}

Placement placement_of(XClient &x, const std::map<std::string, Window> &windows) {
    Placement placement;
    for (const auto &[title, window] : windows) {
        placement.content[title] = x.content_rect(window);
        placement.frame[title] = x.frame_rect(window);
    }
    return placement;
}

std::string moves(const Placement &before, const Placement &now) {
    std::ostringstream wrong;
    const auto compare = [&](const std::map<std::string, Rect> &was,
                             const std::map<std::string, Rect> &is, const char *what) {
        // Walks the earlier placement only, so a window that is new in the later one goes
        // unreported.
        for (const auto &[title, rect] : was) {
            const auto found = is.find(title);
            if (found == is.end())
                wrong << title << "'s " << what << " is missing; ";
            else if (found->second != rect)
                wrong << title << "'s " << what << " moved from " << rect << " to " << found->second
                      << "; ";
        }
    };
    compare(before.content, now.content, "content");
    compare(before.frame, now.frame, "frame");
    return wrong.str();
}

std::string mismatches_after_uncovering(XClient &x, const std::map<std::string, Window> &windows) {
    // Starts from the first window, so the map must not be empty.
    Rect box = x.content_rect(windows.begin()->second);
    for (const auto &[title, window] : windows) {
        const Rect r = x.content_rect(window);
        // The far edges are taken before x and y change, as they need the old origin. A box from
        // 100 to 300 joined with a window from 302 to 502 becomes x 100, width 402.
        const int right = std::max(box.x + box.width, r.x + r.width);
        const int bottom = std::max(box.y + box.height, r.y + r.height);
        box.x = std::min(box.x, r.x);
        box.y = std::min(box.y, r.y);
        box.width = right - box.x;
        box.height = bottom - box.y;
    }
    Display *display = x.display();
    XSetWindowAttributes attributes{};
    // Out of the window manager's hands, so it is neither framed nor focused.
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
    const ::Window cover =
        XCreateWindow(display, x.root(), box.x, box.y, static_cast<unsigned>(box.width),
                      static_cast<unsigned>(box.height), 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, cover);
    x.sync();
    // One wrong sample is enough to count as hidden. Without this check, a cover that did not
    // appear would let the comparison below pass without any redraw.
    const bool hidden = !colour_mismatches(x, windows).empty();
    XDestroyWindow(display, cover);
    x.sync();
    if (!hidden)
        return "the cover did not hide the windows";
    std::string wrong;
    // Each try overwrites wrong, so after a timeout it holds the mismatches of the last look.
    poll_until([&] { return (wrong = colour_mismatches(x, windows)).empty(); });
    return wrong;
}

void focus_directly(XClient &x, Window window) {
    XSetInputFocus(x.display(), window, RevertToPointerRoot, CurrentTime);
    x.sync();
    if (!poll_until([&] { return x.focused_window() == window; }))
        throw std::runtime_error("focus_directly: \"" + x.title(window) +
                                 "\" did not get input focus; it is on \"" +
                                 x.title(x.focused_window()) + "\"");
}

std::optional<ExitStatus> end_with_escape(XClient &x, Window focused, Process &gridlet) {
    x.press_key(XK_Escape);
    // Another event still queued may end the final wait before the ping is read, and the
    // program with it: then there is nothing more to wait for.
    x.try_ping(focused);
    // Sent whether or not the ping was answered, so the key does not stay held down on the
    // display.
    x.release_key(XK_Escape);
    return gridlet.wait_for_exit();
}

} // namespace gridlet::test
