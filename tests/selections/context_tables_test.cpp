// Tables of one's own on Mesa's real driver: a compatibility and a core context in one process,
// each loaded into its own GlContext, one after the other and from two threads at once. Each
// table must agree with its own context (its version, a flag for every extension that context
// lists, every member of a loaded group the query's answer and every other one null), its calls
// must reach its own context, and the global slots and flags stay untouched; a load queries each
// name once. A reload into a table after a context of another kind leaves nothing of the first.

#include <glload/gl.h>
#include <glload/gl_introspect.h>
#include "mesa_child.h"
#include "xserver.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace gridlet::test {
namespace {

const std::vector<std::pair<int, int>> core_4_5 = core_hints(4, 5);

// Two hidden windows: Mesa's compatibility context of its highest version, then a 4.5 core one.
struct TwoContexts {
    GLFWwindow *compatibility = nullptr;
    GLFWwindow *core = nullptr;
};

TwoContexts open_two(const std::string &display) {
    TwoContexts two;
    two.compatibility = open_context("compatibility", display, {}, {});
    if (!two.compatibility)
        return two;
    for (const auto &[hint, value] : core_4_5)
        glfwWindowHint(hint, value);
    two.core = glfwCreateWindow(32, 32, "core", nullptr, nullptr);
    glfwMakeContextCurrent(nullptr);
    return two;
}

bool group_reached(const GlGroup &group, int major, int minor) {
    return major > group.major || (major == group.major && minor >= group.minor);
}

// With the table's context current: the table is that context's, and only its.
void expect_table_agrees(const GlContext &table, int packed) {
    const ContextReport report = report_of_current_context();
    ASSERT_GT(report.major, 0) << report.version_text;
    EXPECT_EQ(packed, report.major * 10000 + report.minor) << report.version_text;
    std::set<std::string> loaded;
    int found = 0;
    for (int g = 0; g < GLLOAD_GROUP_COUNT; ++g) {
        const GlGroup &group = gl_groups[g];
        const int flag = gl_context_flag(&table, g);
        if (group.major != 0) {
            EXPECT_EQ(flag, group_reached(group, report.major, report.minor) ? 1 : 0)
                << group.name << " in " << report.version_text;
        } else {
            EXPECT_EQ(flag, report.extensions.count(group.name) ? 1 : 0)
                << group.name << " in " << report.version_text;
            found += flag;
        }
        if (flag)
            for (int i = 0; i < group.size; ++i)
                loaded.insert(gl_command_names[group.commands[i]]);
    }
    EXPECT_GT(found, 0) << report.version_text;
    for (int i = 0; i < GLLOAD_COMMAND_COUNT; ++i) {
        const char *name = gl_command_names[i];
        const GlProc expected = loaded.count(name) ? glfwGetProcAddress(name) : nullptr;
        EXPECT_EQ(gl_context_slot_value(&table, i), expected)
            << name << " in " << report.version_text;
    }
    // A call through the table reaches this context: its version text is the one just read.
    ASSERT_NE(table.glGetString, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char *>(table.glGetString(GL_VERSION)),
                 report.version_text.c_str());
    expect_clear_reads_back(table.glClearColor, table.glClear, table.glReadPixels);
}

void expect_globals_untouched() {
    for (int i = 0; i < GLLOAD_COMMAND_COUNT; ++i)
        EXPECT_EQ(gl_slot_value(i), nullptr) << gl_command_names[i];
    for (const GlGroup &group : gl_groups)
        EXPECT_EQ(*group.flag, 0) << group.name;
}

// How often each name was asked for, counted on one thread.
std::map<std::string, int> asked;
GlProc counting_query(const char *name) {
    ++asked[name];
    return glfwGetProcAddress(name);
}

bool is_profile(const GlContext &table, const char *profile) {
    return std::strstr(reinterpret_cast<const char *>(table.glGetString(GL_VERSION)), profile);
}

// Runs body in a child with the two contexts open and a table for each, cleared.
void with_two_contexts(const std::function<void(const TwoContexts &, GlContext *compatibility,
                                                GlContext *core)> &body) {
    XServer server;
    run_in_child([&] {
        const TwoContexts two = open_two(server.display());
        ASSERT_NE(two.compatibility, nullptr);
        ASSERT_NE(two.core, nullptr);
        const auto compatibility = std::make_unique<GlContext>();
        const auto core = std::make_unique<GlContext>();
        body(two, compatibility.get(), core.get());
        glfwTerminate();
    });
}

TEST(ContextTables, EachOfTwoContextsInItsOwnTable) {
    with_two_contexts([](const TwoContexts &two, GlContext *compatibility, GlContext *core) {
        glfwMakeContextCurrent(two.compatibility);
        const int compatibility_version = gl_load_context(compatibility, counting_query);
        // Each name once, though the selection's groups share hundreds of them.
        for (const auto &[name, count] : asked)
            EXPECT_EQ(count, 1) << name;
        EXPECT_GT(asked.size(), 1000u);
        glfwMakeContextCurrent(two.core);
        const int core_version = gl_load_context(core, glfwGetProcAddress);
        EXPECT_TRUE(is_profile(*core, "Core")) << "the case is not the one its name says";
        // The core context lists extensions the compatibility one lacks, or the reverse: the
        // tables differ in their flags.
        EXPECT_NE(std::memcmp(compatibility, core, GLLOAD_GROUP_COUNT * sizeof(int)), 0);

        glfwMakeContextCurrent(two.compatibility);
        expect_table_agrees(*compatibility, compatibility_version);
        glfwMakeContextCurrent(two.core);
        expect_table_agrees(*core, core_version);
        expect_globals_untouched();

        // The compatibility table reloaded on the core context: the core context's alone.
        gl_load_context(compatibility, glfwGetProcAddress);
        expect_table_agrees(*compatibility, core_version);
        EXPECT_EQ(std::memcmp(compatibility, core, sizeof(GlContext)), 0);
    });
}

TEST(ContextTables, TwoThreadsLoadTheirOwnContextsAtOnce) {
    with_two_contexts([](const TwoContexts &two, GlContext *compatibility, GlContext *core) {
        const auto on_thread = [](GLFWwindow *window, GlContext *table) {
            glfwMakeContextCurrent(window);
            expect_table_agrees(*table, gl_load_context(table, glfwGetProcAddress));
            glfwMakeContextCurrent(nullptr);
        };
        std::thread first(on_thread, two.compatibility, compatibility);
        std::thread second(on_thread, two.core, core);
        first.join();
        second.join();
        expect_globals_untouched();
    });
}

TEST(ContextTables, ALoadWithoutAQueryOrATableLoadsNothing) {
    const auto table = std::make_unique<GlContext>();
    std::memset(table.get(), 0xff, sizeof *table);
    EXPECT_EQ(gl_load_context(table.get(), nullptr), 0);
    for (int g = 0; g < GLLOAD_GROUP_COUNT; ++g)
        EXPECT_EQ(gl_context_flag(table.get(), g), 0) << gl_groups[g].name;
    for (int i = 0; i < GLLOAD_COMMAND_COUNT; ++i)
        EXPECT_EQ(gl_context_slot_value(table.get(), i), nullptr) << gl_command_names[i];
    EXPECT_EQ(gl_load_context(nullptr, glfwGetProcAddress), 0);
}

} // namespace
} // namespace gridlet::test
