// The real program's command line, with no display: every case here must end before GLFW
// starts, so any attempt to open a window would show up as an error line and exit status 1.
// And the usage text as the switches write it, in this process.

#include "case_name.h"
#include "grid_run.h"
#include "process.h"
#include "switches.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const char *const usage = "Usage: gridlet [-h] [-b] [-f] \n"
                          "Options:\n"
                          "  -b create decorated windows\n"
                          "  -f set focus on show off for all but first window\n"
                          "  -h show this help\n";

TEST(PrintUsage, WritesExactTextToStdout) {
    testing::internal::CaptureStdout();
    gridlet::print_usage();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, usage);
}

// The README's block that begins with the usage text's first line is that text, whole.
TEST(PrintUsage, TheReadmeShowsIt) {
    const std::string readme = gridlet::test::read_file(GRIDLET_README);
    const std::size_t at = readme.find("```\nUsage: gridlet ");
    ASSERT_NE(std::string::npos, at) << "the README shows no usage text";
    const std::size_t end = readme.find("```", at + 4);
    ASSERT_NE(std::string::npos, end);
    EXPECT_EQ(usage, readme.substr(at + 4, end - at - 4));
}

struct CliCase {
    const char *name;
    std::vector<std::string> args;
    const char *status;
};

std::string describe(const std::vector<std::string> &args) {
    std::string text;
    for (const std::string &arg : args)
        text += (text.empty() ? "" : " ") + ("'" + arg + "'");
    return text;
}

void PrintTo(const CliCase &c, std::ostream *os) {
    *os << c.name;
}

std::string case_label(const CliCase &c) {
    return std::string("case ") + c.name + " (" + describe(c.args) + ")";
}

// Where the program's stdout goes.
enum class Output { file, dev_full, closed_pipe };

// The program with the case's arguments, no display, and stdout to the given output.
std::unique_ptr<gridlet::test::Process> start(const CliCase &c, Output output = Output::file) {
    std::vector<std::string> argv = {GRIDLET_BINARY};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    gridlet::test::Process::Options options;
    options.environment.unset = {"DISPLAY", "WAYLAND_DISPLAY"};
    if (output == Output::dev_full)
        options.stdout_to = "/dev/full";
    options.stdout_to_closed_pipe = output == Output::closed_pipe;
    return std::make_unique<gridlet::test::Process>(argv, options);
}

class Cli : public ::testing::TestWithParam<CliCase> {};

TEST_P(Cli, PrintsUsageAndExits) {
    const CliCase &c = GetParam();
    const std::unique_ptr<gridlet::test::Process> run = start(c);
    gridlet::test::Process &gridlet = *run;
    const auto status = gridlet.wait_for_exit();

    const std::string label = case_label(c);
    ASSERT_TRUE(status) << label << ": still running";
    EXPECT_EQ(c.status, status->describe())
        << label << ": exit status: expected " << c.status << ", got " << status->describe();
    EXPECT_EQ(usage, gridlet.stdout_text())
        << label << ": stdout: expected the usage text, got \"" << gridlet.stdout_text() << "\"";
    EXPECT_EQ("", gridlet.stderr_text())
        << label << ": stderr: expected nothing, got \"" << gridlet.stderr_text() << "\"";
}

using gridlet::test::case_name;

INSTANTIATE_TEST_SUITE_P(Help, Cli,
                         ::testing::Values(CliCase{"h", {"-h"}, "exit 0"},
                                           // What came before -h has no effect.
                                           CliCase{"b_then_h", {"-b", "-h"}, "exit 0"},
                                           CliCase{"fh", {"-fh"}, "exit 0"},
                                           // Nothing after -h is read.
                                           CliCase{"h_then_x", {"-h", "-x"}, "exit 0"}),
                         case_name);

INSTANTIATE_TEST_SUITE_P(BadSwitch, Cli,
                         ::testing::Values(CliCase{"x", {"-x"}, "exit 1"},
                                           CliCase{"question_mark", {"-?"}, "exit 1"},
                                           // Its first option character is '-'.
                                           CliCase{"dashes", {"---x"}, "exit 1"},
                                           CliCase{"bx", {"-bx"}, "exit 1"},
                                           CliCase{"b_then_q", {"-b", "-q"}, "exit 1"},
                                           CliCase{"x_then_h", {"-x", "-h"}, "exit 1"}),
                         case_name);

// The usage text cannot be written: the program says so in one error line and fails, -h too,
// whether standard output is full or a pipe that nobody reads (where SIGPIPE does not end it).
struct LostOutputCase {
    const char *name;
    Output output;
    CliCase run;
};

void PrintTo(const LostOutputCase &c, std::ostream *os) {
    *os << c.name;
}

class CliOnLostOutput : public ::testing::TestWithParam<LostOutputCase> {};

TEST_P(CliOnLostOutput, ReportsTheLostUsageText) {
    const CliCase &c = GetParam().run;
    const std::unique_ptr<gridlet::test::Process> gridlet = start(c, GetParam().output);
    const auto status = gridlet->wait_for_exit();

    const std::string label = case_label(c);
    ASSERT_TRUE(status) << label << ": still running";
    EXPECT_EQ(c.status, status->describe()) << label << ": exit status";
    const std::string err = gridlet->stderr_text();
    const std::vector<std::string> lines = gridlet::test::split_lines(err);
    ASSERT_EQ(1u, lines.size()) << label << ": stderr: \"" << err << "\"";
    EXPECT_EQ("", gridlet::test::error_line_problems(err)) << label;
    EXPECT_NE(std::string::npos, lines[0].find("usage text")) << label << ": " << lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    DevFull, CliOnLostOutput,
    ::testing::Values(LostOutputCase{"h", Output::dev_full, {"h", {"-h"}, "exit 1"}},
                      LostOutputCase{
                          "b_then_h", Output::dev_full, {"b_then_h", {"-b", "-h"}, "exit 1"}},
                      LostOutputCase{"x", Output::dev_full, {"x", {"-x"}, "exit 1"}}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    ClosedPipe, CliOnLostOutput,
    ::testing::Values(LostOutputCase{"h", Output::closed_pipe, {"h", {"-h"}, "exit 1"}},
                      LostOutputCase{"x", Output::closed_pipe, {"x", {"-x"}, "exit 1"}}),
    case_name);

} // namespace
