// The screenshot program on the real gridlet: the picture it saves and what it says; gridlet's
// own end when it ends before its grid; how it fails, on bad command lines, programs that are
// not gridlet and one that ignores escape; and what its death leaves behind.

#include "case_name.h"
#include "grid_run.h"
#include "process.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace gridlet::test {
namespace {

constexpr int screen_size = 720;

struct Picture {
    std::string format;
    int width = 0;
    int height = 0;
    // At the middle of each grid cell, in the grid's order: inside its window whatever the
    // frames, while they are narrower than half a window.
    std::vector<Rgb> cells;
};

// The file as ImageMagick decodes it.
Picture read_picture(const std::string &path) {
    std::string format = "%m %w %h";
    for (int i = 0; i < 4; ++i)
        format += " %[hex:p{" + std::to_string(200 + 200 * (i & 1)) + "," +
                  std::to_string(200 + 200 * (i >> 1)) + "}]";
    Process convert({"convert", path, "-format", format, "info:"});
    const std::optional<ExitStatus> status = convert.wait_for_exit(60s);
    if (!status || !status->exited_with(0))
        throw std::runtime_error("convert cannot read " + path + ": " + convert.stderr_text());
    Picture picture;
    std::istringstream in(convert.stdout_text());
    in >> picture.format >> picture.width >> picture.height;
    for (std::string hex; in >> hex;) {
        const long value = std::strtol(hex.substr(0, 6).c_str(), nullptr, 16);
        picture.cells.push_back({int(value >> 16), int(value >> 8 & 0xff), int(value & 0xff)});
    }
    return picture;
}

// The screenshot program, its output file and its run.
struct ScreenshotRun {
    TempDir dir{"screenshot"};
    std::string output = dir.file("grid.png");
    std::unique_ptr<Process> process;
    ExitStatus status;

    explicit ScreenshotRun(std::vector<std::string> command) {
        std::vector<std::string> argv = {SCREENSHOT_PROGRAM};
        if (!command.empty())
            argv.push_back(output);
        argv.insert(argv.end(), command.begin(), command.end());
        process = std::make_unique<Process>(argv);
        // The program's own bounds end the run well within this.
        const std::optional<ExitStatus> ended = process->wait_for_exit(120s);
        status = ended ? *ended : process->stop();
    }
};

class Screenshot : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(Screenshot, SavesTheGridAndSaysWhereAndHowGridletEnded) {
    std::vector<std::string> command = {GRIDLET_BINARY};
    command.insert(command.end(), GetParam().begin(), GetParam().end());
    const ScreenshotRun run(command);
    const std::string stderr_text = run.process->stderr_text();
    ASSERT_TRUE(run.status.exited_with(0)) << run.status.describe() << "; stderr:\n" << stderr_text;
    EXPECT_EQ(std::string::npos, stderr_text.find("gridlet_screenshot:")) << stderr_text;

    const std::vector<std::string> lines = split_lines(run.process->stdout_text());
    ASSERT_EQ(2u, lines.size()) << run.process->stdout_text();
    EXPECT_TRUE(std::regex_match(
        lines[0],
        std::regex(R"(gridlet ran on a virtual display \(:[0-9]+\) and ended with status 0\.)")))
        << lines[0];
    EXPECT_EQ("Screenshot of its grid: " + run.output, lines[1]);

    const Picture picture = read_picture(run.output);
    EXPECT_EQ("PNG", picture.format);
    EXPECT_EQ(screen_size, picture.width);
    EXPECT_EQ(screen_size, picture.height);
    ASSERT_EQ(4u, picture.cells.size());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(shows_colour(picture.cells[i], grid[i]))
            << grid[i].title << " shows " << picture.cells[i] << ", want "
            << screen_colour(grid[i]);
}

INSTANTIATE_TEST_SUITE_P(Switches, Screenshot,
                         ::testing::Values(std::vector<std::string>{},
                                           std::vector<std::string>{"-b"}),
                         [](const ::testing::TestParamInfo<std::vector<std::string>> &info) {
                             return info.param.empty() ? std::string("plain") : "decorated";
                         });

struct FailureCase {
    const char *name;
    std::vector<std::string> command;
    int status;
    const char *message; // a regular expression for the one line on stderr
};

void PrintTo(const FailureCase &c, std::ostream *os) {
    *os << c.name;
}

class ScreenshotFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ScreenshotFailure, IsOneLineOnStderrAndADistinctStatus) {
    const FailureCase &c = GetParam();
    const ScreenshotRun run(c.command);
    EXPECT_TRUE(run.status.exited_with(c.status)) << run.status.describe();
    const std::vector<std::string> lines = split_lines(run.process->stderr_text());
    ASSERT_EQ(1u, lines.size()) << run.process->stderr_text();
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(c.message))) << lines[0];
    EXPECT_EQ("", run.process->stdout_text());
    EXPECT_FALSE(std::filesystem::exists(run.output));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenshotFailure,
    ::testing::Values(
        FailureCase{
            "no_command", {}, 2, R"(usage: gridlet_screenshot OUTPUT GRIDLET \[SWITCH...\])"},
        FailureCase{
            "not_a_program",
            {"/nonexistent/gridlet"},
            125,
            "gridlet_screenshot: cannot run /nonexistent/gridlet: No such file or directory"}),
    case_name);

// A command that ends before it shows a grid, gridlet's switches or another program.
struct EarlyEnd {
    const char *name;
    std::vector<std::string> command;
};

void PrintTo(const EarlyEnd &c, std::ostream *os) {
    *os << c.name;
}

class ScreenshotOfAnEarlyEnd : public ::testing::TestWithParam<EarlyEnd> {};

// The program ends as the command itself ends in a shell: the same status, the same output and
// nothing more, and no picture.
TEST_P(ScreenshotOfAnEarlyEnd, EndsAsTheCommandDoesAlone) {
    const std::vector<std::string> &command = GetParam().command;
    Process::Options no_display;
    no_display.environment.unset = {"DISPLAY"};
    Process alone(command, no_display);
    const std::optional<ExitStatus> alone_status = alone.wait_for_exit();
    ASSERT_TRUE(alone_status) << "the command alone still runs";

    const ScreenshotRun run(command);
    EXPECT_TRUE(run.status.exited_with(alone_status->shell_status()))
        << run.status.describe() << ", alone " << alone_status->describe();
    EXPECT_EQ(alone.stdout_text(), run.process->stdout_text());
    EXPECT_EQ(alone.stderr_text(), run.process->stderr_text());
    EXPECT_FALSE(std::filesystem::exists(run.output));
}

const EarlyEnd early_ends[] = {
    {"help", {GRIDLET_BINARY, "-h"}},
    {"help_after_a_switch", {GRIDLET_BINARY, "-b", "-h"}},
    {"unknown_switch", {GRIDLET_BINARY, "-x"}},
    {"unknown_switch_in_a_cluster", {GRIDLET_BINARY, "-bx"}},
    {"writes_and_fails", {"sh", "-c", "echo out; echo err >&2; exit 3"}},
    {"ended_by_a_signal", {"sh", "-c", "echo out; kill -USR1 $$"}},
};

INSTANTIATE_TEST_SUITE_P(Commands, ScreenshotOfAnEarlyEnd, ::testing::ValuesIn(early_ends),
                         case_name);

// Four windows with the grid's titles that answer pings but ignore escape, in place of gridlet.
TEST(ScreenshotOfAProgramThatIgnoresEscape, StopsItAndSaysSo) {
    const TempDir dir("ignores-escape");
    const std::string program = dir.file("grid-of-probes");
    write_file(program, "#!/bin/sh\nfor title in Red Green Blue Yellow; do\n"
                        "    '" PROBE_WINDOW "' $title 100 100 200 200 000000 >/dev/null &\n"
                        "done\nwait\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const ScreenshotRun run({program});
    EXPECT_TRUE(run.status.exited_with(125)) << run.status.describe();
    EXPECT_EQ("gridlet_screenshot: gridlet did not end on escape; stopped it (signal 15 (" +
                  std::string(strsignal(SIGTERM)) + "))\n",
              run.process->stderr_text());
    const std::vector<std::string> lines = split_lines(run.process->stdout_text());
    ASSERT_EQ(2u, lines.size()) << run.process->stdout_text();
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(.* ended with status 143\.)")))
        << lines[0];
    EXPECT_EQ("PNG", read_picture(run.output).format);
}

// What /proc says of a process: its name, state and parent; an empty name once it is gone.
struct ProcessEntry {
    std::string name;
    char state = 0;
    pid_t parent = 0;
};

ProcessEntry entry_of(pid_t pid) {
    const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    // "pid (name) state ppid ...": the name may hold spaces and parentheses of its own.
    const std::size_t open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos)
        return {};
    ProcessEntry entry;
    entry.name = stat.substr(open + 1, close - open - 1);
    std::istringstream rest(stat.substr(close + 1));
    rest >> entry.state >> entry.parent;
    return entry;
}

// pid's children with their names.
std::map<pid_t, std::string> children_of(pid_t pid) {
    std::map<pid_t, std::string> children;
    DIR *proc = opendir("/proc");
    while (dirent *d = proc ? readdir(proc) : nullptr) {
        const pid_t candidate = static_cast<pid_t>(std::atol(d->d_name));
        if (candidate > 0) {
            const ProcessEntry entry = entry_of(candidate);
            if (entry.parent == pid && !entry.name.empty())
                children.emplace(candidate, entry.name);
        }
    }
    if (proc)
        closedir(proc);
    return children;
}

// Killed outright, as a runner's timeout kills it, the program takes its X server, its window
// manager and the command it runs with it.
TEST(ScreenshotKilled, LeavesNothingOfItsRunBehind) {
    const TempDir dir("killed");
    Process screenshot({SCREENSHOT_PROGRAM, dir.file("grid.png"), "sleep", "60"});
    std::map<pid_t, std::string> children;
    // The command starts last, once the server and the window manager run.
    const bool started = poll_until([&] {
        children = children_of(screenshot.pid());
        return children.size() == 3 &&
               std::any_of(children.begin(), children.end(),
                           [](const auto &child) { return child.second == "sleep"; });
    });
    ASSERT_TRUE(started) << children.size() << " children";
    screenshot.kill(SIGKILL);
    ASSERT_TRUE(screenshot.wait_for_exit());
    for (const auto &[pid, name] : children) {
        // Gone, or dead and waiting for its new parent to reap it.
        const bool ended = poll_until([&, pid = pid, name = name] {
            const ProcessEntry entry = entry_of(pid);
            return entry.name != name || entry.state == 'Z';
        });
        EXPECT_TRUE(ended) << name << " (" << pid << ") still runs";
    }
}

} // namespace
} // namespace gridlet::test
