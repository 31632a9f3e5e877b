// One long run of gridlet: thousands of key events spread over its four windows. It must keep
// drawing, keep its windows where they are, keep its memory flat and still end on escape.
//
// GRIDLET_SOAK_EVENTS sets how many key events (presses and releases) are sent; the default
// suits a CI run, a large value makes it a long soak.

#include "grid_run.h"
#include "process.h"
#include "window_manager.h"
#include "xclient.h"
#include "xserver.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gridlet::test {
namespace {

constexpr long default_events = 4000;
// Events sent to one window before moving on to the next, and before the program must have
// read them all.
constexpr long burst_events = 50;
// Start-up allocations and caches that fill on first use are done by then.
constexpr long warm_up_events = 500;
constexpr long rss_growth_bound_kib = 2048;

long events_to_send() {
    const char *text = std::getenv("GRIDLET_SOAK_EVENTS");
    if (!text || !*text)
        return default_events;
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value < warm_up_events + burst_events)
        throw std::runtime_error("GRIDLET_SOAK_EVENTS must be a number of at least " +
                                 std::to_string(warm_up_events + burst_events) + ", not \"" + text +
                                 "\"");
    return value;
}

struct KeyEvent {
    unsigned long keysym;
    bool press;
};

// The n-th of a repeating set of strokes, each a press and release of one key (shift held
// around a letter for one of them): space, which moves the window, and keys the program
// ignores. No stroke leaves a key down.
std::vector<KeyEvent> stroke(long n) {
    static const unsigned long arrows[] = {XK_Left, XK_Up, XK_Right, XK_Down};
    const unsigned long letter = XK_a + static_cast<unsigned long>(n % 26);
    const unsigned long digit = XK_0 + static_cast<unsigned long>(n % 10);
    switch (n % 5) {
    case 0:
        return {{XK_space, true}, {XK_space, false}};
    case 1:
        return {{letter, true}, {letter, false}};
    case 2:
        return {{digit, true}, {digit, false}};
    case 3:
        return {{XK_Shift_L, true}, {letter, true}, {letter, false}, {XK_Shift_L, false}};
    default:
        return {{arrows[n % 4], true}, {arrows[n % 4], false}};
    }
}

TEST(Soak, ManyKeyEventsLeaveTheGridDrawnInPlaceWithFlatMemory) {
    const long wanted = events_to_send();
    XServer server;
    WindowManager wm(server.display());
    XClient x(server.display());
    // Decorated: a position read back wrongly by frame size would walk a window away over
    // hundreds of spaces.
    std::unique_ptr<Process> gridlet = start_on(server.display(), {GRIDLET_BINARY, "-b"});
    const std::map<std::string, Window> windows = wait_until_in_loop(x, true);
    const Placement before = placement_of(x, windows);

    const auto start = std::chrono::steady_clock::now();
    long sent = 0;
    long strokes = 0;
    long bursts = 0;
    long rss_after_warm_up = 0;
    while (sent < wanted) {
        const Window target = windows.at(grid_titles[static_cast<std::size_t>(bursts % 4)]);
        x.activate(target);
        x.wm_sync();
        for (long in_burst = 0; in_burst < burst_events && sent < wanted;) {
            for (const KeyEvent &e : stroke(strokes)) {
                if (e.press)
                    x.press_key(e.keysym);
                else
                    x.release_key(e.keysym);
                ++in_burst;
                ++sent;
            }
            ++strokes;
        }
        x.ping(target);
        ++bursts;
        ASSERT_FALSE(gridlet->exited())
            << "gridlet ended after " << sent << " events: " << gridlet->status()->describe()
            << "; stderr: \"" << gridlet->stderr_text() << "\"";
        if (rss_after_warm_up == 0 && sent >= warm_up_events)
            rss_after_warm_up = gridlet->rss_kib();
    }
    // The last space's move requests have been handled too.
    x.wm_sync();
    const long rss_at_end = gridlet->rss_kib();
    const long peak_rss = gridlet->peak_rss_kib();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    ::testing::Test::RecordProperty("events_sent", std::to_string(sent));
    ::testing::Test::RecordProperty("rss_after_warm_up_kib", std::to_string(rss_after_warm_up));
    ::testing::Test::RecordProperty("rss_at_end_kib", std::to_string(rss_at_end));
    ::testing::Test::RecordProperty("peak_rss_kib", std::to_string(peak_rss));
    ::testing::Test::RecordProperty("seconds", std::to_string(seconds));
    std::cout << "soak: " << sent << " key events in " << bursts << " bursts, " << seconds
              << " s; RSS " << rss_after_warm_up << " KiB after " << warm_up_events << " events, "
              << rss_at_end << " KiB at the end (peak " << peak_rss << " KiB)" << std::endl;

    EXPECT_LT(rss_at_end - rss_after_warm_up, rss_growth_bound_kib)
        << "resident memory grew from " << rss_after_warm_up << " KiB to " << rss_at_end << " KiB";
    EXPECT_EQ("", moves(before, placement_of(x, windows)));
    EXPECT_EQ("", colour_mismatches(x, windows));
    EXPECT_EQ("", mismatches_after_uncovering(x, windows));

    const Window red = windows.at("Red");
    x.activate(red);
    x.wm_sync();
    const std::optional<ExitStatus> status = end_with_escape(x, red, *gridlet);
    ASSERT_TRUE(status) << "gridlet still runs after escape";
    EXPECT_TRUE(status->exited_with(0)) << status->describe();
    EXPECT_EQ("", gridlet->stderr_text());
    EXPECT_EQ("", gridlet->stdout_text());
}

} // namespace
} // namespace gridlet::test
