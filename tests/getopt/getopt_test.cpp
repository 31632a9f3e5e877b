// <unistd.h> comes first on purpose: the scanner's names must not clash with the C library's
// getopt and its variables, and scanning must leave the library's own state alone.
#include <unistd.h>

#include "case_name.h"
#include "getopt.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A value below zero cannot be mistaken for a real argv index, so Scan can test for it before it
// indexes argv_.
constexpr int kNull = -1; // Step::arg_index when optarg must be null

// One getopt call: its result, where optarg must point (argv[arg_index] + arg_offset, or
// null), and optopt and optind afterwards.
struct Step {
    // The option character on success, '?' or ':' when the option is unknown or lacks its
    // argument, and -1 when scanning stops.
    int result;
    int arg_index;
    // Counted in bytes from the start of the element: the argument attached in "-a-b" begins at 2,
    // past the dash and the letter, while a whole following element has offset 0.
    int arg_offset;
    int optopt;
    // Stays on an element while its cluster has characters left: for "-bf" it is 1 after 'b' and 2
    // after 'f'.
    int optind;
};

// A step that leaves optarg null. Result and optopt are given apart because they differ on
// failure: an unknown 'x' returns '?' with 'x' in optopt.
Step opt(int result, int optopt, int optind) {
    return {result, kNull, 0, optopt, optind};
}
// A found option leaves its own character in optopt, so c fills both fields. In "-bafoo",
// with_arg('a', 1, 3, 2) expects optarg at "foo" inside argv[1] and optind already on element 2.
Step with_arg(int c, int index, int offset, int optind) {
    return {c, index, offset, c, optind};
}
// The end of a scan must also clear optarg and optopt. Rows that list this step twice check that a
// further call gives the same answer and does not move optind.
Step end(int optind) {
    return {-1, kNull, 0, 0, optind};
}

// One command line with the outcome of each successive call. Only as many calls are made as there
// are steps, so a row needs a closing end() to check that scanning stops.
struct Case {
    const char *name;
    std::vector<const char *> args; // argv without its terminating null; null entries allowed
    const char *optstring;
    std::vector<Step> steps;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// Case; otherwise a failing row is not shown by its name.
void PrintTo(const Case &c, std::ostream *os) {
    *os << c.name;
}

// A missing argument moves optind past argc: "-a" as the last of two elements gives 3. The
// high-byte rows expect plain char to be signed, so \x80 reads as -128. The literal there is split
// because "\xffb" would be taken as a single escape.
const std::vector<Case> kCases = {
    // The program's own option string.
    {"NoArguments", {"gridlet"}, "bfh", {end(1), end(1)}},
    {"BThenFInOneElement", {"gridlet", "-bf"}, "bfh", {opt('b', 'b', 1), opt('f', 'f', 2), end(2)}},
    {"FThenBInOneElement", {"gridlet", "-fb"}, "bfh", {opt('f', 'f', 1), opt('b', 'b', 2), end(2)}},
    {"BAndFInTwoElements",
     {"gridlet", "-b", "-f"},
     "bfh",
     {opt('b', 'b', 2), opt('f', 'f', 3), end(3)}},
    {"HAfterBInSameElement",
     {"gridlet", "-bh", "-f"},
     "bfh",
     {opt('b', 'b', 1), opt('h', 'h', 2), opt('f', 'f', 3), end(3)}},
    {"HAfterFInEarlierElement",
     {"gridlet", "-f", "-h", "x"},
     "bfh",
     {opt('f', 'f', 2), opt('h', 'h', 3), end(3)}},
    {"UnknownCharacter",
     {"gridlet", "-x", "-b"},
     "bfh",
     {opt('?', 'x', 2), opt('b', 'b', 3), end(3)}},
    {"QuestionMarkAsOption", {"gridlet", "-?"}, "bfh", {opt('?', '?', 2), end(2)}},
    {"DashDashPrefixIsCluster",
     {"gridlet", "---x"},
     "bfh",
     {opt('?', '-', 1), opt('?', '-', 1), opt('?', 'x', 2), end(2)}},
    {"OperandBeforeB", {"gridlet", "x", "-b"}, "bfh", {end(1), end(1)}},
    {"FOperandB", {"gridlet", "-f", "x", "-b"}, "bfh", {opt('f', 'f', 2), end(2)}},
    {"LoneDashStops", {"gridlet", "-", "-b"}, "bfh", {end(1)}},
    {"EmptyStringStops", {"gridlet", "", "-b"}, "bfh", {end(1)}},
    {"NullElementStops", {"gridlet", nullptr, "-b"}, "bfh", {end(1)}},
    {"DoubleDashEndsOptions", {"gridlet", "-b", "--", "-f"}, "bfh", {opt('b', 'b', 2), end(3)}},
    {"DoubleDashLast", {"gridlet", "--"}, "bfh", {end(2), end(2)}},
    {"HighBytesGiveNegativeOptopt",
     {"gridlet", "-\x80\xff"
                 "b"},
     "bfh",
     {opt('?', -128, 1), opt('?', -1, 1), opt('b', 'b', 2), end(2)}},
    {"HighByteInOptionStringIsReturnedNegative",
     {"gridlet", "-\xe9"},
     "\xe9",
     {opt(-23, -23, 2), end(2)}},
    {"ColonIsUnknownToBfh", {"gridlet", "-:"}, "bfh", {opt('?', ':', 2), end(2)}},

    // Options with arguments.
    {"AttachedArgumentIsRestOfElement",
     {"gridlet", "-a-b", "-b"},
     "a:b",
     {with_arg('a', 1, 2, 2), opt('b', 'b', 3), end(3)}},
    {"NextElementStartingWithDash",
     {"gridlet", "-a", "-b", "-b"},
     "a:b",
     {with_arg('a', 2, 0, 3), opt('b', 'b', 4), end(4)}},
    {"NextElementIsDoubleDash",
     {"gridlet", "-a", "--", "x"},
     "a:",
     {with_arg('a', 2, 0, 3), end(3)}},
    {"MissingArgument", {"gridlet", "-a"}, "a:", {opt('?', 'a', 3), end(3)}},
    {"MissingArgumentWithLeadingColon",
     {"gridlet", "-b", "-a"},
     ":a:b",
     {opt('b', 'b', 2), opt(':', 'a', 4), end(4)}},
    {"MissingArgumentAtEndOfCluster",
     {"gridlet", "-ba"},
     "ba:",
     {opt('b', 'b', 1), opt('?', 'a', 3), end(3)}},
    {"OptionalArgumentAbsentThenOperand",
     {"gridlet", "-a", "x"},
     "a::b",
     {opt('a', 'a', 2), end(2)}},
    {"OptionalArgumentAttached",
     {"gridlet", "-ax", "-a"},
     "a::",
     {with_arg('a', 1, 2, 2), opt('a', 'a', 3), end(3)}},
    {"ArgumentInMidCluster",
     {"gridlet", "-bafoo", "-b"},
     "ba:",
     {opt('b', 'b', 1), with_arg('a', 1, 3, 2), opt('b', 'b', 3), end(3)}},
    {"UnknownInMidClusterKeepsOptind",
     {"gridlet", "-bxa", "v"},
     "ba:",
     {opt('b', 'b', 1), opt('?', 'x', 1), with_arg('a', 2, 0, 3), end(3)}},
    {"FirstOccurrenceDecides",
     {"gridlet", "-ax"},
     "ab:a:",
     {opt('a', 'a', 1), opt('?', 'x', 2), end(2)}},

    // ':' given as an option is never found, whatever markers the option string holds.
    {"ColonBesideOptionalMarker",
     {"gridlet", "-:x"},
     "a::",
     {opt('?', ':', 1), opt('?', 'x', 2), end(2)}},
    {"ColonBesideLeadingColon",
     {"gridlet", "-:", "-a", "v"},
     ":a:",
     {opt('?', ':', 2), with_arg('a', 3, 0, 4), end(4)}},
};

// Printable ASCII is shown as character and number, so 98 reads 'b' (98). Everything else, such as
// -1 or a negative high byte, is shown as the number alone.
std::string show_result(int r) {
    if (r >= 0x20 && r < 0x7f) {
        return "'" + std::string(1, static_cast<char>(r)) + "' (" + std::to_string(r) + ")";
    }
    return std::to_string(r);
}

// Gives each row its own writable argv and resets the scanner's globals, which would otherwise
// carry state from one row to the next.
class GetoptCase : public testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        const Case &c = GetParam();
        // A null entry still gets an empty string here, which keeps the indices of storage_ and
        // c.args in step.
        for (const char *a : c.args) {
            storage_.push_back(a != nullptr ? a : "");
        }
        // Pointers are taken only once storage_ is complete: a push_back may reallocate, and short
        // strings keep their characters inside the string object that would move.
        for (std::size_t i = 0; i < c.args.size(); ++i) {
            argv_.push_back(c.args[i] != nullptr ? &storage_[i][0] : nullptr);
        }
        argv_.push_back(nullptr);
        original_ = argv_;

        // Scanning starts after the program name. Both variables are reset together before the
        // first call of a scan, here and in the libc test.
        gridlet::optind = 1;
        gridlet::optcluster = nullptr;
        // Leftovers that every call must overwrite.
        gridlet::optarg = &stale_;
        // No step expects this value, so a call that fails to write optopt cannot pass by
        // accident.
        gridlet::optopt = 0x7fff;
    }

    // Names a pointer as argv[i]+k when it points into an element.
    std::string describe(const char *p) const {
        if (p == nullptr) {
            return "null";
        }
        // The bound leaves out the terminating null that SetUp appended.
        for (std::size_t i = 0; i + 1 < argv_.size(); ++i) {
            const char *s = argv_[i];
            // The upper bound includes the element's own terminator, so a pointer just past the
            // last character is still named, as argv[1]+2 for "-a".
            if (s != nullptr && p >= s && p <= s + std::char_traits<char>::length(s)) {
                return "argv[" + std::to_string(i) + "]+" + std::to_string(p - s);
            }
        }
        // A leftover pointer to stale_ is reported this way.
        return "a pointer outside argv";
    }

    // Owns the characters that argv_ points into, so it must not grow or shrink after SetUp.
    std::vector<std::string> storage_;
    std::vector<char *> argv_;
    std::vector<char *> original_;
    char stale_ = 's';
};

// Makes one call per step and compares all four outputs, then checks that neither the pointer
// array nor the strings were altered.
TEST_P(GetoptCase, Scan) {
    const Case &c = GetParam();
    // Leaves out the terminating null but counts null entries inside the row, so NullElementStops
    // runs with argc 3.
    const int argc = static_cast<int>(c.args.size());

    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step &want = c.steps[i];
        const std::string where = std::string("case ") + c.name + ", call " + std::to_string(i + 1);

        const int got = gridlet::getopt(argc, argv_.data(), c.optstring);
        const char *want_arg =
            want.arg_index == kNull ? nullptr : argv_[want.arg_index] + want.arg_offset;

        EXPECT_EQ(got, want.result) << where << ": result expected " << show_result(want.result)
                                    << ", got " << show_result(got);
        EXPECT_EQ(gridlet::optarg, want_arg) << where << ": optarg expected " << describe(want_arg)
                                             << ", got " << describe(gridlet::optarg);
        EXPECT_EQ(gridlet::optopt, want.optopt)
            << where << ": optopt expected " << show_result(want.optopt) << ", got "
            << show_result(gridlet::optopt);
        EXPECT_EQ(gridlet::optind, want.optind)
            << where << ": optind expected " << want.optind << ", got " << gridlet::optind;
        if (HasFailure()) {
            return; // later calls would only repeat the first divergence
        }
    }

    // Compares pointers, not text, so a scanner that moved operands behind the options would fail
    // here even with each string intact.
    EXPECT_EQ(argv_, original_) << "case " << c.name << ": the argv array was changed";
    for (std::size_t i = 0; i < c.args.size(); ++i) {
        if (c.args[i] != nullptr) {
            EXPECT_EQ(storage_[i], c.args[i])
                << "case " << c.name << ": argv[" << i << "] was changed";
        }
    }
}

// The last argument supplies the test names, which GoogleTest requires to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, GetoptCase, testing::ValuesIn(kCases), gridlet::test::case_name);

// Unknown options and missing arguments must not be reported by the scanner, and the
// C library's variables must keep whatever they held.
TEST(GetoptBesideLibc, LeavesLibcStateAloneAndPrintsNothing) {
    // Arrays rather than literals, because the elements of argv are pointers to writable char.
    char prog[] = "gridlet", bx[] = "-bx", a[] = "-a";
    char *argv[] = {prog, bx, a, nullptr};
    char marker = 'm';

    ::optind = 42;
    ::optopt = 'z';
    ::optarg = &marker;
    gridlet::optind = 1;
    gridlet::optcluster = nullptr;

    // Both captures end before the first expectation, since GoogleTest prints its own failures to
    // stdout.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The four calls meet 'b', the unknown 'x', 'a' without its argument, and the end of the
    // elements.
    const int r1 = gridlet::getopt(3, argv, "ba:");
    const int r2 = gridlet::getopt(3, argv, "ba:");
    const int r3 = gridlet::getopt(3, argv, "ba:");
    const int r4 = gridlet::getopt(3, argv, "ba:");
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(r1, 'b') << "call 1";
    EXPECT_EQ(r2, '?') << "call 2";
    EXPECT_EQ(r3, '?') << "call 3";
    EXPECT_EQ(r4, -1) << "call 4";
    // With argc 3 the missing argument moves optind from 2 to 4, and the final call leaves it
    // there.
    EXPECT_EQ(gridlet::optind, 4) << "after the missing argument";
    EXPECT_EQ(out, "") << "the scanner wrote to stdout";
    EXPECT_EQ(err, "") << "the scanner wrote to stderr";
    EXPECT_EQ(::optind, 42);
    EXPECT_EQ(::optopt, 'z');
    EXPECT_EQ(::optarg, &marker);
}

} // namespace
