// A generated selection on Mesa's real driver, built with glload_add_loader as a consumer's
// would be. The load must agree with what the context says of itself: the packed version, a flag
// for every version group the context reaches, an extension flag for every extension it lists;
// every slot of a loaded group holds the query's answer, and on a first load every other slot
// stays null. SELECTION_CASE names the case below that this executable was built for.

#include <glload/gl.h>
#include <glload/gl_introspect.h>
#include "case_name.h"
#include "mesa_child.h"
#include "xserver.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace gridlet::test {
namespace {

// A context to load on: the environment Mesa reads, and the first version group the context
// does not reach (null when it reaches all).
struct ContextKind {
    const char *name;
    std::vector<std::pair<const char *, const char *>> environment;
    const char *skipped;
};

void PrintTo(const ContextKind &kind, std::ostream *out) {
    *out << kind.name;
}

struct SelectionCase {
    const char *name;
    std::vector<std::pair<int, int>> hints;
    bool core_context; // a core context lists no extension string
    std::vector<ContextKind> contexts;
};

const std::vector<std::pair<int, int>> core_4_5 = {{GLFW_CONTEXT_VERSION_MAJOR, 4},
                                                   {GLFW_CONTEXT_VERSION_MINOR, 5},
                                                   {GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE},
                                                   {GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE}};

const SelectionCase cases[] = {
    // OpenGL 4.5 core with extensions llvmpipe lists and ones it does not.
    {"gl_4_5_core", core_4_5, true, {{"default", {}, nullptr}}},
    // OpenGL 4.6 compatibility on Mesa's 4.5 compatibility context: group 4.6 is skipped.
    {"gl_4_6_compatibility", {}, false, {{"default", {}, "4.6"}}},
    // OpenGL ES 3.2 with ES extensions, on an ES 3.2 context through EGL.
    {"gles_3_2", es_hints(3, 2), false, {{"default", {}, nullptr}}},
    // OpenGL 2.1 has no glGetStringi; on a core context only the index lists the extensions.
    {"gl_2_1_on_core", core_4_5, true, {{"default", {}, nullptr}}},
    // OpenGL 4.6 compatibility with every extension for OpenGL, on both of Mesa's software
    // drivers, each also held to 3.0 (extensions by index) and to 2.1 (from the one string).
    {"everything",
     {},
     false,
     {{"llvmpipe", {{"GALLIUM_DRIVER", "llvmpipe"}}, "4.6"},
      {"llvmpipe_3_0",
       {{"GALLIUM_DRIVER", "llvmpipe"}, {"MESA_GL_VERSION_OVERRIDE", "3.0"}},
       "3.1"},
      {"llvmpipe_2_1",
       {{"GALLIUM_DRIVER", "llvmpipe"}, {"MESA_GL_VERSION_OVERRIDE", "2.1"}},
       "3.0"},
      {"softpipe", {{"GALLIUM_DRIVER", "softpipe"}}, "4.0"},
      {"softpipe_3_0",
       {{"GALLIUM_DRIVER", "softpipe"}, {"MESA_GL_VERSION_OVERRIDE", "3.0"}},
       "3.1"},
      {"softpipe_2_1",
       {{"GALLIUM_DRIVER", "softpipe"}, {"MESA_GL_VERSION_OVERRIDE", "2.1"}},
       "3.0"}}},
};

const SelectionCase &this_case() {
    for (const SelectionCase &c : cases)
        if (std::strcmp(c.name, SELECTION_CASE) == 0)
            return c;
    throw std::logic_error("no selection case " SELECTION_CASE);
}

bool group_reached(const GlGroup &group, int major, int minor) {
    return major > group.major || (major == group.major && minor >= group.minor);
}

class GeneratedSelection : public testing::TestWithParam<ContextKind> {};

TEST_P(GeneratedSelection, LoadAgreesWithWhatTheContextReports) {
    const SelectionCase &c = this_case();
    const ContextKind &kind = GetParam();
    XServer server;
    run_in_child([&] {
        ASSERT_NE(open_context(c.name, server.display(), kind.environment, c.hints), nullptr);
        const ContextReport report = report_of_current_context();
        ASSERT_GT(report.major, 0) << "no version text: " << report.version_text;
        const int packed = gl_load(glfwGetProcAddress);
        EXPECT_EQ(packed, report.major * 10000 + report.minor) << report.version_text;
        EXPECT_EQ(report.has_extension_string, !c.core_context) << report.version_text;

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
        EXPECT_STREQ(first_skipped, kind.skipped) << report.version_text;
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

INSTANTIATE_TEST_SUITE_P(Contexts, GeneratedSelection, testing::ValuesIn(this_case().contexts),
                         case_name);

} // namespace
} // namespace gridlet::test
