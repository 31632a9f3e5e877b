// A generated selection on Mesa's real driver, built with glload_add_loader as a consumer's
// would be. The load must agree with what the context says of itself: the packed version, a flag
// for every version group the context reaches, an extension flag for every extension it lists;
// every slot of a loaded group holds the query's answer, and on a first load every other slot
// stays null. The build makes one executable per selection: SELECTION_NAME, the kinds of context
// below it is loaded on (SELECTION_CONTEXT, separated by commas), and for each the first version
// group that context does not reach (SELECTION_SKIPPED, likewise, "-" for none).

#include <glload/gl.h>
#include <glload/gl_introspect.h>
#include "case_name.h"
#include "mesa_child.h"
#include "xserver.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace gridlet::test {
namespace {

struct ContextKind {
    const char *name;
    std::vector<std::pair<int, int>> hints;
    bool core; // a core context lists no extension string
    std::vector<std::pair<const char *, const char *>> environment = {};
};

const std::vector<std::pair<int, int>> core_4_5 = {{GLFW_CONTEXT_VERSION_MAJOR, 4},
                                                   {GLFW_CONTEXT_VERSION_MINOR, 5},
                                                   {GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE},
                                                   {GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE}};

const ContextKind contexts[] = {
    // GLFW's default: Mesa's compatibility context of its highest version.
    {"default", {}, false},
    {"core_4_5", core_4_5, true},
    {"es_3_2", es_hints(3, 2), false},
    // The default context of each of Mesa's software drivers, also held to 3.0 (the lowest
    // version whose extensions are listed by index) and to 2.1 (listed in one string).
    {"llvmpipe", {}, false, {{"GALLIUM_DRIVER", "llvmpipe"}}},
    {"llvmpipe_3_0",
     {},
     false,
     {{"GALLIUM_DRIVER", "llvmpipe"}, {"MESA_GL_VERSION_OVERRIDE", "3.0"}}},
    {"llvmpipe_2_1",
     {},
     false,
     {{"GALLIUM_DRIVER", "llvmpipe"}, {"MESA_GL_VERSION_OVERRIDE", "2.1"}}},
    {"softpipe", {}, false, {{"GALLIUM_DRIVER", "softpipe"}}},
    {"softpipe_3_0",
     {},
     false,
     {{"GALLIUM_DRIVER", "softpipe"}, {"MESA_GL_VERSION_OVERRIDE", "3.0"}}},
    {"softpipe_2_1",
     {},
     false,
     {{"GALLIUM_DRIVER", "softpipe"}, {"MESA_GL_VERSION_OVERRIDE", "2.1"}}},
};

// One kind of context this selection is loaded on, with its first version group not reached.
struct LoadCase {
    std::string name;
    const ContextKind *kind;
    std::string skipped; // "" for none
};

void PrintTo(const LoadCase &c, std::ostream *out) {
    *out << c.name;
}

std::vector<std::string> split(const std::string &text) {
    std::vector<std::string> items;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        items.push_back(item);
    return items;
}

std::vector<LoadCase> load_cases() {
    const std::vector<std::string> kinds = split(SELECTION_CONTEXT);
    const std::vector<std::string> skipped = split(SELECTION_SKIPPED);
    if (kinds.size() != skipped.size())
        throw std::logic_error("SELECTION_CONTEXT and SELECTION_SKIPPED differ in length");
    std::vector<LoadCase> cases;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const ContextKind *kind = nullptr;
        for (const ContextKind &c : contexts)
            if (kinds[i] == c.name)
                kind = &c;
        if (!kind)
            throw std::logic_error("no kind of context " + kinds[i]);
        cases.push_back({kinds[i], kind, skipped[i] == "-" ? "" : skipped[i]});
    }
    return cases;
}

bool group_reached(const GlGroup &group, int major, int minor) {
    return major > group.major || (major == group.major && minor >= group.minor);
}

class GeneratedSelection : public testing::TestWithParam<LoadCase> {};

TEST_P(GeneratedSelection, LoadAgreesWithWhatTheContextReports) {
    const ContextKind &c = *GetParam().kind;
    const char *const skipped = GetParam().skipped.empty() ? nullptr : GetParam().skipped.c_str();
    XServer server;
    run_in_child([&] {
        ASSERT_NE(open_context(SELECTION_NAME, server.display(), c.environment, c.hints), nullptr);
        const ContextReport report = report_of_current_context();
        ASSERT_GT(report.major, 0) << "no version text: " << report.version_text;
        const int packed = gl_load(glfwGetProcAddress);
        EXPECT_EQ(packed, report.major * 10000 + report.minor) << report.version_text;
        EXPECT_EQ(report.has_extension_string, !c.core) << report.version_text;

        std::set<std::string> loaded; // the names of every group the load ran
        const char *first_skipped = nullptr;
        int found = 0, extensions = 0;
        for (const GlGroup &group : gl_groups) {
            if (group.major != 0) {
                const bool reached = group_reached(group, report.major, report.minor);
                EXPECT_EQ(*group.flag, reached ? 1 : 0) << "flag of " << group.name;
                if (!reached && !first_skipped)
                    first_skipped = group.name;
            } else {
                EXPECT_EQ(*group.flag, report.extensions.count(group.name) ? 1 : 0) << group.name;
                found += *group.flag;
                ++extensions;
            }
            if (*group.flag)
                for (int i = 0; i < group.size; ++i)
                    loaded.insert(gl_command_names[group.commands[i]]);
        }
        EXPECT_STREQ(first_skipped, skipped) << report.version_text;
        // The case is only worth its name with extensions both found and missing.
        EXPECT_GT(found, 0);
        EXPECT_LT(found, extensions);

        for (int i = 0; i < GLLOAD_COMMAND_COUNT; ++i) {
            const char *name = gl_command_names[i];
            if (loaded.count(name)) {
                EXPECT_EQ(gl_slot_value(i), glfwGetProcAddress(name)) << name;
            } else {
                EXPECT_EQ(gl_slot_value(i), nullptr) << name << " belongs to no loaded group";
            }
        }

        // A call through the usual names: clear to a colour and read a pixel back.
        expect_clear_reads_back(glClearColor, glClear, glReadPixels);
        glfwTerminate();
    });
}

INSTANTIATE_TEST_SUITE_P(Contexts, GeneratedSelection, testing::ValuesIn(load_cases()), case_name);

} // namespace
} // namespace gridlet::test
