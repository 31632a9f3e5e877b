// A generated selection on Mesa's real driver, built with glload_add_loader as a consumer's
// would be. The load must agree with what the context says of itself: the packed version, a flag
// for every version group the context reaches, an extension flag for every extension it lists;
// every slot of a loaded group holds the query's answer, and on a first load every other slot
// stays null. The build makes one executable per selection: SELECTION_NAME, the kind of context
// below it is loaded on (SELECTION_CONTEXT), and the first version group that context does not
// reach (SELECTION_SKIPPED, "" for none).

#include <glload/gl.h>
#include <glload/gl_introspect.h>
#include "mesa_child.h"
#include "xserver.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace gridlet::test {
namespace {

struct ContextKind {
    const char *name;
    std::vector<std::pair<int, int>> hints;
    bool core; // a core context lists no extension string
};

const ContextKind contexts[] = {
    // GLFW's default: Mesa's compatibility context of its highest version.
    {"default", {}, false},
    {"core_4_5",
     {{GLFW_CONTEXT_VERSION_MAJOR, 4},
      {GLFW_CONTEXT_VERSION_MINOR, 5},
      {GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE},
      {GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE}},
     true},
    {"es_3_2", es_hints(3, 2), false},
};

const ContextKind &this_context() {
    for (const ContextKind &c : contexts)
        if (std::strcmp(c.name, SELECTION_CONTEXT) == 0)
            return c;
    throw std::logic_error("no kind of context " SELECTION_CONTEXT);
}

bool group_reached(const GlGroup &group, int major, int minor) {
    return major > group.major || (major == group.major && minor >= group.minor);
}

TEST(GeneratedSelection, LoadAgreesWithWhatTheContextReports) {
    const ContextKind &c = this_context();
    const char *const skipped = SELECTION_SKIPPED[0] ? SELECTION_SKIPPED : nullptr;
    XServer server;
    run_in_child([&] {
        ASSERT_NE(open_context(SELECTION_NAME, server.display(), {}, c.hints), nullptr);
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

} // namespace
} // namespace gridlet::test
