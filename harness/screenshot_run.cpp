// gridlet_screenshot: runs gridlet on a virtual display of its own, managed by openbox, saves a
// picture of the screen once the program is in its loop, ends it with escape and says so.
//
//   gridlet_screenshot OUTPUT GRIDLET [SWITCH...]
//
// OUTPUT is the PNG to write (replaced if it exists), of the whole 720x720 screen; GRIDLET and
// its switches are the command line to run, whatever they are. What gridlet writes to stdout and
// stderr is passed on once it has ended; then, after a run that got as far as the picture,
// stdout has
//
//   gridlet ran on a virtual display (:N) and ended with status S.
//   Screenshot of its grid: /absolute/path/of/OUTPUT
//
// A gridlet that ends by itself before the picture is taken (for -h, a bad switch, or a display
// it cannot use) ends this program as it would end a shell: its output, its status, no picture
// and nothing added.
//
// Exit status:
//   S    gridlet's own (0 after a normal run, 128 + N when signal N ended it), once it showed
//        its grid, the picture was saved and it ended on escape; or once it ended by itself
//        before the picture
//   2    a bad command line; the usage line is on stderr
//   125  the run failed: a server or the window manager did not start, gridlet could not be
//        started or did not reach its loop, the picture could not be saved, or gridlet had to be
//        stopped because it did not end on escape. One line on stderr says what.

#include "grid_run.h"
#include "process.h"
#include "window_manager.h"
#include "xclient.h"
#include "xserver.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace gridlet::test {
namespace {

constexpr const char *program_name = "gridlet_screenshot";
constexpr int usage_status = 2;
constexpr int failure_status = 125;

// The harness's messages may carry a server's whole log; here they become one line.
std::string one_line(const std::string &text) {
    std::string line;
    for (std::string part : split_lines(text)) {
        part.erase(0, part.find_first_not_of(" \t"));
        part.erase(part.find_last_not_of(" \t\r") + 1);
        if (!part.empty())
            line += (line.empty() ? "" : " ") + part;
    }
    return line;
}

void report_failure(const std::string &what) {
    std::cerr << program_name << ": " << one_line(what) << std::endl;
}

bool grid_shown(XClient &x) {
    return std::all_of(grid_titles.begin(), grid_titles.end(),
                       [&](const std::string &title) { return x.find_window(title).has_value(); });
}

int run(const std::string &path, const std::vector<std::string> &argv) {
    const std::string output = std::filesystem::absolute(path).string();
    // Xvfb takes the last size given for a screen; this one is the picture's.
    XServer server({"-screen", "0", "720x720x24"});
    WindowManager window_manager(server.display());
    XClient x(server.display());
    const std::unique_ptr<Process> gridlet = start_on(server.display(), argv);

    bool saved = false;
    std::optional<ExitStatus> ended;
    std::string failure;
    try {
        // A program that ends at once is not waited for until the harness's deadline.
        poll_until([&] { return gridlet->exited() || grid_shown(x); }, default_timeout, 20ms);
        if (!gridlet->exited()) {
            const std::map<std::string, Window> windows = wait_until_in_loop(x, true);
            x.save_screenshot(output);
            saved = true;
            const Window blue = windows.at("Blue");
            x.activate(blue);
            ended = end_with_escape(x, blue, *gridlet);
        }
    } catch (const std::exception &e) {
        failure = e.what();
    }
    // Ended by itself before the picture, what failed on the way is only a consequence of that.
    const bool ended_early = !saved && gridlet->exited();
    if (!ended && !ended_early) {
        const ExitStatus stopped = gridlet->stop();
        if (failure.empty())
            failure = "gridlet did not end on escape; stopped it (" + stopped.describe() + ")";
    }
    std::cout << gridlet->stdout_text() << std::flush;
    std::cerr << gridlet->stderr_text() << std::flush;
    if (ended_early)
        return gridlet->status()->shell_status();
    if (!failure.empty())
        report_failure(failure);
    if (saved)
        std::cout << "gridlet ran on a virtual display (" << server.display()
                  << ") and ended with status " << gridlet->status()->shell_status() << ".\n"
                  << "Screenshot of its grid: " << output << std::endl;
    return failure.empty() ? ended->shell_status() : failure_status;
}

} // namespace
} // namespace gridlet::test

int main(int argc, char **argv) {
    using namespace gridlet::test;
    if (argc < 3) {
        std::cerr << "usage: " << program_name << " OUTPUT GRIDLET [SWITCH...]" << std::endl;
        return usage_status;
    }
    try {
        return run(argv[1], std::vector<std::string>(argv + 2, argv + argc));
    } catch (const std::exception &e) {
        report_failure(e.what());
    } catch (...) {
        report_failure("an unexpected failure");
    }
    return failure_status;
}
