// gridlet on a virtual X server with openbox: the time from start to four windows drawn in their
// colours, the CPU time it uses while idle, and its peak resident memory.
//
//   gridlet_bench [runs] [idle-seconds]      (defaults: 5 runs, 5 idle seconds)
//
// Prints one line per run and the medians. Idle CPU should be 0 ms: between events the program
// blocks in its event wait.

#include "grid_run.h"
#include "process.h"
#include "window_manager.h"
#include "xclient.h"
#include "xserver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace gridlet::test;
using Clock = std::chrono::steady_clock;

namespace {

struct Run {
    double startup_ms;
    long idle_cpu_ms;
    long peak_rss_kib;
};

Run measure_once(int idle_seconds) {
    XServer server;
    WindowManager wm(server.display());
    XClient client(server.display());
    const auto start = Clock::now();
    const std::unique_ptr<Process> gridlet = start_on(server.display(), {GRIDLET_BINARY});
    const auto windows = client.wait_for_windows(grid_titles);
    if (!poll_until([&] { return colour_mismatches(client, windows).empty(); }, 30s, 1ms))
        throw std::runtime_error("the windows were not drawn within 30 s");
    const double startup_ms =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // let start-up events settle
    const long cpu_before = gridlet->cpu_time_ms();
    std::this_thread::sleep_for(std::chrono::seconds(idle_seconds));
    const long idle_cpu_ms = gridlet->cpu_time_ms() - cpu_before;
    const long peak_rss_kib = gridlet->peak_rss_kib();

    client.activate(windows.at("Blue"));
    const auto status = end_with_escape(client, windows.at("Blue"), *gridlet);
    if (!status || !status->exited_with(0))
        throw std::runtime_error("gridlet did not end with status 0 on escape");
    return {startup_ms, idle_cpu_ms, peak_rss_kib};
}

template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int idle_seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::vector<double> startup;
    std::vector<long> idle;
    std::vector<long> peak;
    for (int i = 0; i < runs; ++i) {
        const Run run = measure_once(idle_seconds);
        std::printf("run %d: start-up to four drawn windows %.1f ms, idle CPU %ld ms over %d s, "
                    "peak RSS %ld KiB\n",
                    i + 1, run.startup_ms, run.idle_cpu_ms, idle_seconds, run.peak_rss_kib);
        startup.push_back(run.startup_ms);
        idle.push_back(run.idle_cpu_ms);
        peak.push_back(run.peak_rss_kib);
    }
    std::printf("median of %d: start-up %.1f ms, idle CPU %ld ms over %d s (goal 0), peak RSS "
                "%ld KiB\n",
                runs, median(startup), median(idle), idle_seconds, median(peak));
    return 0;
}
