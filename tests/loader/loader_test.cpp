// The loader against a scripted context: version texts, both extension strategies, the order of
// a load's queries, what repeated and failed loads leave behind, and allocation failures.

#include "alloc_control.h"
#include "fake_context.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace gridlet::test {
namespace {

using Names = std::vector<std::optional<std::string>>;

// The twelve feature flags as a string of '0' and '1', 1.0 first.
std::string feature_flags() {
    std::string flags;
    // Extension groups carry major 0 and are skipped. The digits follow the order of gl_groups, so
    // a 2.1 load gives "111111110000": eight groups from 1.0 to 2.1, then four zeros for 3.0 to
    // 3.3.
    for (const GlGroup &group : gl_groups)
        if (group.major != 0)
            flags += *group.flag ? '1' : '0';
    return flags;
}

// The three extension flags as a string: ARB_multisample, ARB_robustness, KHR_debug.
std::string extension_flags() {
    // Adding a flag to '0' gives a readable digit as long as the flag is 0 or 1.
    return std::string{char('0' + gl_has_ARB_multisample), char('0' + gl_has_ARB_robustness),
                       char('0' + gl_has_KHR_debug)};
}

// The inverse of feature_flags(): digit i stands for gl_groups[i]. This holds while the version
// groups come first in gl_groups, ahead of the extension groups.
std::vector<const GlGroup *> version_groups_flagged(const std::string &flags) {
    std::vector<const GlGroup *> groups;
    for (size_t i = 0; i < flags.size(); ++i)
        if (flags[i] == '1')
            groups.push_back(&gl_groups[i]);
    return groups;
}

// Puts the loader's own first query in front: it asks for glGetString before any group, to read
// the version.
std::vector<std::string> bootstrap_then(std::vector<std::string> names) {
    names.insert(names.begin(), "glGetString");
    return names;
}

// The name must be one in gl_command_names, as command_index gives -1 for any other.
GlProc slot_of(const std::string &name) {
    return gl_slot_value(command_index(name));
}

// The loader keeps its flags and slots in globals, so each test starts from a reset, and what a
// test needs from an earlier load it has to load itself.
class LoaderTest : public testing::Test {
  protected:
    void SetUp() override { reset_loader_state(); }
    // Also runs when a failed ASSERT leaves a test early, so an armed allocation failure cannot
    // leak into the next test.
    void TearDown() override { disarm_alloc_failure(); }

    int load(FakeContext &context) { return gl_load_user(FakeContext::query, &context); }

    // A load that leaves known extension flags (1, 0, 1) and extension slots behind.
    FakeContext earlier{.version = "3.3 Earlier",
                        .extension_list = {"GL_ARB_multisample", "GL_KHR_debug"},
                        .generation = 7};
    // A failed ASSERT ends this helper but not the test that called it. Generation 7 keeps these
    // tokens apart from those of the contexts loaded afterwards.
    void load_earlier() {
        ASSERT_EQ(load(earlier), 30003);
        ASSERT_EQ(extension_flags(), "101");
    }
};

// ---- Version texts -------------------------------------------------------------------------

struct VersionCase {
    const char *text;
    // Major times 10000 plus minor, so 3.3 is 30003; 0 when no version could be read.
    int packed;
    const char *flags; // 1.0 ... 3.3
    bool indexed;      // which extension strategy the version selects
};

// Long texts are cut to their first 20 characters and a length, since the million-digit case would
// otherwise be printed whole in test reports.
void PrintTo(const VersionCase &c, std::ostream *out) {
    const std::string text = c.text;
    if (text.size() <= 40)
        *out << '"' << text << '"';
    else
        *out << '"' << text.substr(0, 20) << "...\" (" << text.size() << " characters)";
}

// A major version of a million digits, far beyond what any integer holds.
const char *million_digit_version() {
    // Static because VersionCase keeps just the pointer, which is still read when the test runs,
    // long after the parameter list was built.
    static const std::string text = std::string(1000000, '9') + ".0";
    return text.c_str();
}

class VersionText : public LoaderTest, public testing::WithParamInterface<VersionCase> {};

TEST_P(VersionText, SetsFlagsLoadsTheirGroupsAndPicksTheStrategy) {
    const VersionCase &c = GetParam();
    // The two sources disagree, so the flags show which strategy ran.
    FakeContext context{.version = c.text,
                        .extension_string = "GL_ARB_multisample",
                        .extension_list = {"GL_KHR_debug"}};
    // Detection succeeds in every case, even for an unreadable version, so the return value is the
    // packed version itself.
    EXPECT_EQ(load(context), c.packed);
    EXPECT_EQ(feature_flags(), c.flags);
    EXPECT_EQ(extension_flags(), c.indexed ? "001" : "100");

    // Builds the whole expected query order: glGetString, the flagged version groups, then the one
    // extension group found. For "2.1 build 23" that is groups 1.0 to 2.1 followed by
    // GL_ARB_multisample.
    auto expected = names_of_groups(version_groups_flagged(c.flags));
    const auto found =
        names_of_groups({&group_named(c.indexed ? "GL_KHR_debug" : "GL_ARB_multisample")});
    expected.insert(expected.end(), found.begin(), found.end());
    EXPECT_EQ(context.queried, bootstrap_then(expected));
}

// Flags go by major, then minor, while the strategy goes by the packed number. "2.-1" packs to
// 20000 - 1 = 19999; its major passes 1.5 but its minor is below 2.0, so six flags are set.
// "3.-2147483648" sets the flags up to 2.1, yet packs to a negative number and so selects the
// string. "2.9999" packs to 29999, one short of the indexed strategy. A missing minor counts as 0,
// and an OpenGL ES prefix needs its blank before the number: "OpenGL ES2.0" reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, VersionText,
    testing::Values(VersionCase{"4.6.0 Compatibility Profile Context", 40006, "111111111111", true},
                    VersionCase{"OpenGL ES 3.2 build 7", 30002, "111111111110", true},
                    VersionCase{"OpenGL ES-CM 1.1", 10001, "110000000000", false},
                    VersionCase{"OpenGL ES-CL 1.1", 10001, "110000000000", false},
                    VersionCase{"OpenGL ES 2.0 Mesa", 20000, "111111100000", false},
                    VersionCase{"2.1 build 23", 20001, "111111110000", false},
                    VersionCase{"3.0", 30000, "111111111000", true},
                    VersionCase{"2.9999", 29999, "111111110000", false},
                    VersionCase{"10.2", 100002, "111111111111", true},
                    VersionCase{"0.5", 5, "000000000000", false},
                    VersionCase{"2.-1", 19999, "111111000000", false},
                    VersionCase{"-1.5", -9995, "000000000000", false},
                    VersionCase{"3", 30000, "111111111000", true},
                    VersionCase{" \t3. 1", 30001, "111111111100", true},
                    VersionCase{"+1.+5", 10005, "111111000000", false},
                    // A packed version beyond an int is no version either.
                    VersionCase{"2147483647.0", 0, "000000000000", false},
                    // A number that does not fit an int makes the version unreadable: 0.0.
                    VersionCase{"2147483648.0", 0, "000000000000", false},
                    VersionCase{"-2147483649.0", 0, "000000000000", false},
                    VersionCase{"3.2147483648", 0, "000000000000", false},
                    VersionCase{"4.99999999999999999999999 Mesa", 0, "000000000000", false},
                    VersionCase{million_digit_version(), 0, "000000000000", false},
                    VersionCase{"3.-2147483648", INT_MIN + 30000, "111111110000", false},
                    VersionCase{"OpenGL ES2.0", 0, "000000000000", false},
                    VersionCase{"OpenGL ES-CM1.1", 0, "000000000000", false},
                    VersionCase{"opengl es 3.0", 0, "000000000000", false},
                    VersionCase{"OpenGL ES", 0, "000000000000", false},
                    VersionCase{"", 0, "000000000000", false},
                    VersionCase{"version 3.3", 0, "000000000000", false}));

TEST_F(LoaderTest, DetectionStrategyFollowsThePackedVersionAlone) {
    FakeContext context{.extension_string = "GL_ARB_multisample",
                        .extension_list = {"GL_KHR_debug"}};
    ASSERT_EQ(load(context), 30003); // fills the slots detection uses
    gl_has_3_0 = 0;                  // the flags play no part
    const struct {
        int version;
        const char *flags;
    } cases[] = {{30000, "001"}, {INT_MAX, "001"}, {29999, "100"},
                 {0, "100"},     {-1, "100"},      {INT_MIN, "100"}};
    // The rounds share their flags without a reset, so the step from INT_MAX to 29999 also shows
    // that detection clears GL_KHR_debug, which the list had set and the string does not name.
    for (const auto &c : cases) {
        EXPECT_EQ(gl_detect_extensions(c.version), 1) << c.version;
        EXPECT_EQ(extension_flags(), c.flags) << c.version;
    }
}

// ---- The queries of a load and what the slots keep ------------------------------------------

TEST_F(LoaderTest, FullLoadQueriesTheBootstrapThenEveryGroupInOrder) {
    FakeContext context{
        .extension_list = {"GL_ARB_multisample", "GL_ARB_robustness", "GL_KHR_debug"}};
    ASSERT_EQ(load(context), 30003);
    // One bootstrap query, 727 names from the twelve version groups and 34 from the three
    // extension groups.
    ASSERT_EQ(context.queried.size(), 762u);
    EXPECT_EQ(context.queried[0], "glGetString");
    EXPECT_EQ(context.queried[1], "glAccum");
    // Group 1.0 has 306 commands, at indexes 1 to 306 behind the bootstrap's query; group 1.1
    // starts at 307.
    EXPECT_EQ(context.queried[306], "glViewport");
    EXPECT_EQ(context.queried[307], "glAreTexturesResident");
    EXPECT_EQ(context.queried.back(), "glPushDebugGroup");
    std::vector<const GlGroup *> all;
    for (const GlGroup &group : gl_groups)
        all.push_back(&group);
    EXPECT_EQ(context.queried, bootstrap_then(names_of_groups(all)));

    // Every slot holds the last answer for its name.
    for (int i = 0; i < GLLOAD_COMMAND_COUNT; ++i)
        EXPECT_EQ(gl_slot_value(i), context.last_answer(gl_command_names[i]))
            << gl_command_names[i];
    // glGetString is asked for twice, by the bootstrap and by group 1.0, and the fake answers with
    // a different function the second time.
    EXPECT_EQ(reinterpret_cast<GlProc>(gl_slot_glGetString), fake_get_string_again());
    // Each of these names belongs to two groups of this load and is queried once for each. Tokens
    // differ between calls, so the slot shows that the later group's answer won.
    for (const char *shared : {"glGetPointerv", "glSampleCoverage", "glBindBufferBase",
                               "glBindBufferRange", "glGetIntegeri_v"}) {
        const auto answers = context.answers_for(shared);
        ASSERT_EQ(answers.size(), 2u) << shared;
        EXPECT_NE(answers[0], answers[1]) << shared;
        EXPECT_EQ(slot_of(shared), answers[1]) << shared;
    }
}

TEST_F(LoaderTest, OnePointOneContextRunsOnlyItsTwoVersionGroups) {
    FakeContext context{.version = "1.1 Fake", .extension_string = ""};
    ASSERT_EQ(load(context), 10001);
    // The bootstrap, 306 commands of group 1.0 and 30 of group 1.1. Slots of later groups are
    // still null from the reset.
    EXPECT_EQ(context.queried.size(), 1u + 306 + 30);
    EXPECT_EQ(slot_of("glTexImage3D"), nullptr);
    EXPECT_EQ(slot_of("glUseProgram"), nullptr);
    EXPECT_NE(slot_of("glBindTexture"), nullptr);
}

TEST_F(LoaderTest, ExtensionGroupsRunWhateverTheVersion) {
    FakeContext context{.version = "1.0", .extension_string = "GL_ARB_multisample GL_KHR_debug"};
    ASSERT_EQ(load(context), 10000);
    EXPECT_EQ(feature_flags(), "100000000000");
    // Groups 1.1 and 1.3 are skipped; the extension groups fill their shared slots.
    EXPECT_EQ(context.answers_for("glSampleCoverage").size(), 1u);
    EXPECT_NE(slot_of("glSampleCoverage"), nullptr);
    EXPECT_NE(slot_of("glSampleCoverageARB"), nullptr);
    EXPECT_EQ(context.answers_for("glGetPointerv").size(), 1u);
    EXPECT_NE(slot_of("glGetPointerv"), nullptr);
    // glActiveTexture came with 1.3, so its null slot shows that group 1.3 did not run and that
    // glSampleCoverage was filled by the extension group.
    EXPECT_EQ(slot_of("glActiveTexture"), nullptr);
}

TEST_F(LoaderTest, LowerVersionAfterHigherKeepsHigherSlotsAndClearsTheirFlags) {
    // The generations make the tokens of the two contexts differ, so the loop below can tell which
    // load last wrote a slot.
    FakeContext first{.version = "3.3", .extension_list = {"GL_KHR_debug"}, .generation = 1};
    ASSERT_EQ(load(first), 30003);
    FakeContext second{.version = "2.1", .extension_string = "", .generation = 2};
    ASSERT_EQ(load(second), 20001);
    EXPECT_EQ(feature_flags(), "111111110000");
    EXPECT_EQ(extension_flags(), "000");
    for (const GlGroup &group : gl_groups) {
        if (group.major == 0)
            continue;
        // Groups 3.0 to 3.3 did not run in the second load, and a skipped group leaves its slots
        // alone: they keep the first context's addresses although their flags are now 0.
        const FakeContext &owner = group.major >= 3 ? first : second;
        for (int i = 0; i < group.size; ++i)
            EXPECT_EQ(gl_slot_value(group.commands[i]),
                      owner.last_answer(gl_command_names[group.commands[i]]))
                << group.name << " " << gl_command_names[group.commands[i]];
    }
    // The debug group ran only in the first load; its slot shared with group 1.1 did not keep it.
    EXPECT_EQ(slot_of("glDebugMessageInsert"), first.last_answer("glDebugMessageInsert"));
    EXPECT_EQ(slot_of("glGetPointerv"), second.last_answer("glGetPointerv"));
}

TEST_F(LoaderTest, NullAnswerReplacesAnEarlierAddress) {
    load_earlier();
    ASSERT_NE(gl_slot_glClear, nullptr);
    FakeContext context{
        .version = "3.3", .extension_list = {"GL_KHR_debug"}, .unresolved = {"glClear"}};
    // A command that resolves to null does not fail the load. The null is stored all the same, so
    // the slot does not keep an address from the earlier context.
    ASSERT_EQ(load(context), 30003);
    EXPECT_EQ(gl_slot_glClear, nullptr);
}

TEST_F(LoaderTest, OneArgumentEntryResolvesThroughThePlainQuery) {
    // GlProcQuery has no user pointer, and a lambda converts to a plain function pointer only
    // without captures, so the context reaches it through a static.
    static FakeContext *target = nullptr;
    FakeContext context{.extension_list = {"GL_ARB_robustness"}};
    target = &context;
    const GlProcQuery plain = [](const char *name) { return FakeContext::query(name, target); };
    EXPECT_EQ(gl_load(plain), 30003);
    // The bootstrap, 727 names of the version groups and 21 of GL_ARB_robustness.
    EXPECT_EQ(context.queried.size(), 1u + 727 + 21);
    EXPECT_EQ(extension_flags(), "010");
    EXPECT_EQ(slot_of("glReadnPixelsARB"), context.last_answer("glReadnPixelsARB"));
}

TEST_F(LoaderTest, NullQueryResolvesNothing) {
    load_earlier();
    EXPECT_EQ(gl_load(nullptr), 0);
    EXPECT_EQ(gl_load_user(nullptr, nullptr), 0);
    // A null query counts as one that answers null: the bootstrap stores null in glGetString's
    // slot and the load ends there, with the earlier version flags intact.
    EXPECT_EQ(gl_slot_glGetString, nullptr);
    EXPECT_EQ(feature_flags(), "111111111111");
}

// ---- Failures -------------------------------------------------------------------------------

TEST_F(LoaderTest, NoGetStringStopsAfterOneQueryAndChangesNothingElse) {
    load_earlier();
    const GlProc clear_before = slot_of("glClear");
    // The version differs from the earlier 3.3, so the flags would change if this load got as far
    // as reading it.
    FakeContext context{.version = "2.1", .unresolved = {"glGetString"}};
    EXPECT_EQ(load(context), 0);
    EXPECT_EQ(context.queried, std::vector<std::string>{"glGetString"});
    EXPECT_EQ(gl_slot_glGetString, nullptr);
    EXPECT_EQ(feature_flags(), "111111111111");
    EXPECT_EQ(extension_flags(), "101");
    EXPECT_EQ(slot_of("glClear"), clear_before);
}

TEST_F(LoaderTest, NullVersionTextStopsAfterTheBootstrap) {
    load_earlier();
    const GlProc clear_before = slot_of("glClear");
    FakeContext context{.version = std::nullopt};
    EXPECT_EQ(load(context), 0);
    EXPECT_EQ(context.queried.size(), 1u);
    // The slot holds the bootstrap's answer, not the second function, because group 1.0 never ran.
    EXPECT_EQ(reinterpret_cast<GlProc>(gl_slot_glGetString), fake_get_string_first());
    EXPECT_EQ(feature_flags(), "111111111111");
    EXPECT_EQ(extension_flags(), "101");
    EXPECT_EQ(slot_of("glClear"), clear_before);
    EXPECT_EQ(gl_detect_version(), 0); // null text: flags untouched
    EXPECT_EQ(feature_flags(), "111111111111");
}

struct DetectionFailure {
    const char *what;
    FakeContext context;
};

void PrintTo(const DetectionFailure &c, std::ostream *out) {
    *out << c.what;
}

class FailedDetection : public LoaderTest, public testing::WithParamInterface<DetectionFailure> {};

// Detection comes after the version groups. When it fails the load returns 0, but the slots of
// those groups already hold the new context's addresses, while extension flags and extension slots
// are still the earlier load's.
TEST_P(FailedDetection, KeepsVersionGroupsAndEarlierExtensionFlags) {
    load_earlier();
    const GlProc debug_slot_before = slot_of("glDebugMessageCallback");
    // A copy, because the parameter is const and a load records its queries in the context.
    // Generation 9 sets its tokens apart from the earlier 7.
    FakeContext context = GetParam().context;
    context.generation = 9;

    // Zero fails no allocation; this just starts the counting.
    arm_alloc_failure(0);
    EXPECT_EQ(load(context), 0);
    const AllocCounts counts = disarm_alloc_failure();

    EXPECT_EQ(extension_flags(), "101");
    EXPECT_EQ(slot_of("glDebugMessageCallback"), debug_slot_before);
    // The version groups of this load stay loaded.
    EXPECT_EQ(slot_of("glClear"), context.last_answer("glClear"));
    EXPECT_NE(slot_of("glClear"), nullptr);
    // The last query is the final command of the last version group, 3.3 or 2.1, so no extension
    // group was asked for. rfind from position 0 tests whether the version starts with "3"; each
    // case must give a version text.
    EXPECT_EQ(context.queried.back(),
              context.version->rfind("3", 0) == 0 ? "glVertexP4uiv" : "glUniformMatrix4x3fv");
    EXPECT_EQ(counts.attempts, 0u); // no name list was asked for
}

// A count of 0 or less fails, as does 4097, one above the 4096 that count_at_bound accepts below.
// With get_string_once the bootstrap still reads the version, but group 1.0 then overwrites
// glGetString's slot with null, so the string strategy has nothing to call.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedDetection,
    testing::Values(
        DetectionFailure{"no_glGetStringi",
                         {.version = "3.3",
                          .extension_list = {"GL_ARB_robustness"},
                          .unresolved = {"glGetStringi"}}},
        DetectionFailure{"no_glGetIntegerv",
                         {.version = "3.3",
                          .extension_list = {"GL_ARB_robustness"},
                          .unresolved = {"glGetIntegerv"}}},
        DetectionFailure{"count_0", {.version = "3.3", .extension_list = {}}},
        DetectionFailure{
            "count_unwritten",
            {.version = "3.3", .extension_list = {"GL_ARB_robustness"}, .count_unwritten = true}},
        DetectionFailure{
            "count_negative",
            {.version = "3.3", .extension_list = {"GL_ARB_robustness"}, .reported_count = -1}},
        DetectionFailure{
            "count_int_min",
            {.version = "3.3", .extension_list = {"GL_ARB_robustness"}, .reported_count = INT_MIN}},
        // More extensions than any context reports: refused before the list is allocated.
        DetectionFailure{
            "count_beyond_bound",
            {.version = "3.3", .extension_list = {"GL_ARB_robustness"}, .reported_count = 4097}},
        DetectionFailure{
            "count_int_max",
            {.version = "3.3", .extension_list = {"GL_ARB_robustness"}, .reported_count = INT_MAX}},
        DetectionFailure{
            "string_no_glGetString_in_group_1_0",
            {.version = "2.1", .extension_string = "GL_ARB_robustness", .get_string_once = true}}),
    [](const auto &info) { return std::string(info.param.what); });

// ---- Extension detection --------------------------------------------------------------------

struct ExtensionStringCase {
    const char *list;
    const char *flags; // ARB_multisample, ARB_robustness, KHR_debug
};

void PrintTo(const ExtensionStringCase &c, std::ostream *out) {
    *out << '"' << c.list << '"';
}

class ExtensionString : public LoaderTest,
                        public testing::WithParamInterface<ExtensionStringCase> {};

TEST_P(ExtensionString, FindsWholeBlankSeparatedWordsOnly) {
    // Version 2.1 packs to 20001, below 30000, so the extension string is searched.
    FakeContext context{.version = "2.1", .extension_string = GetParam().list};
    EXPECT_EQ(load(context), 20001);
    EXPECT_EQ(extension_flags(), GetParam().flags) << '"' << GetParam().list << '"';
    // The extension groups found are loaded, the others are not queried.
    EXPECT_EQ(context.answers_for("glSampleCoverageARB").size(),
              GetParam().flags[0] == '1' ? 1u : 0u);
    // The three names probed here are not queried by groups 1.0 to 2.1, so one answer or none
    // tells whether their extension group ran.
    EXPECT_EQ(context.answers_for("glReadnPixelsARB").size(), GetParam().flags[1] == '1' ? 1u : 0u);
    EXPECT_EQ(context.answers_for("glDebugMessageInsert").size(),
              GetParam().flags[2] == '1' ? 1u : 0u);
}

// Only a space or an end of the string bounds a word; a tab or newline counts as part of it. A
// rejected match must not end the search: in "GL_ARB_robustnessGL_ARB_robustness
// GL_ARB_robustness" the first hit runs on into more text, the second starts inside a word, and
// the third counts.
INSTANTIATE_TEST_SUITE_P(
    Lists, ExtensionString,
    testing::Values(ExtensionStringCase{"GL_ARB_multisample", "100"},
                    ExtensionStringCase{"GL_KHR_debug GL_EXT_a GL_ARB_multisample", "101"},
                    ExtensionStringCase{"GL_EXT_a GL_ARB_robustness GL_EXT_b", "010"},
                    ExtensionStringCase{" GL_KHR_debug ", "001"},
                    ExtensionStringCase{"GL_ARB_multisample_extra", "000"},
                    ExtensionStringCase{"GL_ARB_multisample_extra GL_ARB_multisample", "100"},
                    ExtensionStringCase{"GL_XGL_KHR_debug XGL_ARB_robustness", "000"},
                    ExtensionStringCase{"GL_KHR_debugGL_ARB_robustness", "000"},
                    ExtensionStringCase{"GL_ARB_robustnessGL_ARB_robustness GL_ARB_robustness",
                                        "010"},
                    ExtensionStringCase{"GL_KHR_debug_GL_KHR_debug", "000"},
                    ExtensionStringCase{"GL_KHR_debug\tGL_ARB_robustness", "000"},
                    ExtensionStringCase{"GL_KHR_debug\n", "000"},
                    ExtensionStringCase{"\nGL_KHR_debug", "000"},
                    ExtensionStringCase{"gl_khr_debug GL_KHR_DEBUG GL_ARB_Multisample", "000"},
                    ExtensionStringCase{"", "000"}));

TEST_F(LoaderTest, NullExtensionStringSucceedsWithNoExtension) {
    load_earlier();
    FakeContext context{.version = "2.1", .extension_string = std::nullopt};
    // A null string counts as an empty list: detection succeeds and clears the earlier "101". A
    // null glGetString slot, by contrast, fails the load and keeps those flags.
    EXPECT_EQ(load(context), 20001);
    EXPECT_EQ(extension_flags(), "000");
    EXPECT_TRUE(context.answers_for("glDebugMessageInsert").empty());
}

struct ExtensionListCase {
    const char *what;
    Names list;
    // Without a value the context reports the list's own size.
    std::optional<GLint> count;
    const char *flags;
};

void PrintTo(const ExtensionListCase &c, std::ostream *out) {
    *out << c.what;
}

class ExtensionList : public LoaderTest, public testing::WithParamInterface<ExtensionListCase> {};

TEST_P(ExtensionList, MatchesWholeEntriesExactly) {
    const ExtensionListCase &c = GetParam();
    FakeContext context{.version = "3.3", .extension_list = c.list, .reported_count = c.count};
    arm_alloc_failure(0);
    EXPECT_EQ(load(context), 30003);
    const AllocCounts counts = disarm_alloc_failure();
    EXPECT_EQ(extension_flags(), c.flags);
    // The list and one copy per non-null name, all released.
    size_t names = 0;
    // Counts the entries that are below the reported count, inside the list and not null. For
    // count_beyond_list, a count of 3 over one entry gives one name, so two allocations with the
    // list. An empty name is copied too: empty_entry makes three.
    for (size_t i = 0; i < static_cast<size_t>(c.count.value_or(GLint(c.list.size()))); ++i)
        names += i < c.list.size() && c.list[i].has_value();
    EXPECT_EQ(counts.allocations, 1 + names);
    // The counter leaves out releases of null pointers, so null entries do not upset the balance.
    EXPECT_EQ(counts.frees, counts.allocations);
}

// Entries are compared whole, without trimming or splitting at blanks. In count_below_list the
// count of 1 hides GL_KHR_debug at index 1.
INSTANTIATE_TEST_SUITE_P(
    Lists, ExtensionList,
    testing::Values(
        ExtensionListCase{
            "all_three", {"GL_ARB_multisample", "GL_ARB_robustness", "GL_KHR_debug"}, {}, "111"},
        ExtensionListCase{"last_entry", {"GL_EXT_a", "GL_EXT_b", "GL_KHR_debug"}, {}, "001"},
        ExtensionListCase{"letter_case", {"gl_khr_debug", "GL_ARB_ROBUSTNESS"}, {}, "000"},
        ExtensionListCase{"surrounding_blanks", {"GL_KHR_debug ", " GL_ARB_robustness"}, {}, "000"},
        ExtensionListCase{"longer_names", {"GL_ARB_multisample_x", "XGL_KHR_debug"}, {}, "000"},
        ExtensionListCase{"two_names_in_one_entry", {"GL_KHR_debug GL_ARB_robustness"}, {}, "000"},
        ExtensionListCase{"null_entry", {std::nullopt, "GL_ARB_robustness"}, {}, "010"},
        ExtensionListCase{"empty_entry", {"", "GL_ARB_multisample"}, {}, "100"},
        ExtensionListCase{"count_below_list", {"GL_EXT_a", "GL_KHR_debug"}, 1, "000"},
        ExtensionListCase{"count_beyond_list", {"GL_KHR_debug"}, 3, "001"},
        ExtensionListCase{"count_at_bound", {"GL_KHR_debug"}, 4096, "001"}),
    [](const auto &info) { return std::string(info.param.what); });

// ---- Allocation failures --------------------------------------------------------------------

TEST_F(LoaderTest, NameListAllocationFailureFailsDetection) {
    load_earlier();
    FakeContext context{.version = "3.3", .extension_list = {"GL_ARB_robustness"}};
    // The next allocation is the name list itself, so detection fails before any name is copied
    // and there is nothing to release.
    arm_alloc_failure(1);
    EXPECT_EQ(load(context), 0);
    const AllocCounts counts = disarm_alloc_failure();
    EXPECT_EQ(counts.failed, 1u);
    EXPECT_EQ(counts.allocations, 0u);
    EXPECT_EQ(counts.frees, 0u);
    // The context offers GL_ARB_robustness alone, so "010" would show that the failed detection
    // had touched the flags.
    EXPECT_EQ(extension_flags(), "101");
    EXPECT_TRUE(context.answers_for("glReadnPixelsARB").empty());
    EXPECT_EQ(feature_flags(), "111111111111");
}

TEST_F(LoaderTest, LostNameCopyOnlyHidesThatEntry) {
    // In the digit order of extension_flags(), so losing entry i turns digit i to 0.
    const Names list = {"GL_ARB_multisample", "GL_ARB_robustness", "GL_KHR_debug"};
    const char *expected[] = {"011", "101", "110"};
    for (size_t lost = 0; lost < list.size(); ++lost) {
        // The flags and slots are global, so each round needs its own reset.
        reset_loader_state();
        FakeContext context{.version = "3.3", .extension_list = list};
        arm_alloc_failure(2 + lost); // the list comes first, then one copy per index
        // A lost copy leaves its entry unmatched but does not fail the load, unlike a lost list.
        EXPECT_EQ(load(context), 30003) << "lost entry " << lost;
        const AllocCounts counts = disarm_alloc_failure();
        EXPECT_EQ(counts.failed, 1u);
        // One list and n - 1 copies make n allocations, here 1 + 2 = 3.
        EXPECT_EQ(counts.allocations, list.size()); // the list and the other two copies
        EXPECT_EQ(counts.frees, counts.allocations);
        EXPECT_EQ(extension_flags(), expected[lost]) << "lost entry " << lost;
    }
}

} // namespace
} // namespace gridlet::test
