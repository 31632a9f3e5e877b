// The usual names through the thread's current table (CURRENT_CONTEXT), on Mesa's real driver:
// two threads at once, each with a context of its own kind current and its own table made
// current, call and test through glClear, gl_has_KHR_debug and the like, and each reaches its own
// context and its own table's flags. Built against an unchecked and a checked such loader
// (CHECKED_LOADER); the checked one's report of a command the current table lacks names that
// table's context.

#include <glload/gl.h>
#include <glload/gl_introspect.h>
#include "mesa_child.h"
#include "xserver.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace gridlet::test {
namespace {

static_assert(GLLOAD_CURRENT_CONTEXT == 1, "a loader of CURRENT_CONTEXT");
static_assert(GLLOAD_CHECKED == CHECKED_LOADER, "the loader the build names");

const std::vector<std::pair<int, int>> core_4_5 = core_hints(4, 5);

struct Flag {
    const char *extension;
    int GlContext::*member;
};

// The usual spellings of the selection's extension flags, by the extension they stand for.
#define FLAG(name)                                                                                 \
    { "GL_" #name, &GlContext::has_##name }
const Flag flags[] = {FLAG(KHR_debug), FLAG(ARB_bindless_texture), FLAG(EXT_direct_state_access),
                      FLAG(ARB_gl_spirv)};
#undef FLAG

int usual_flag(const char *extension) {
    if (!std::strcmp(extension, "GL_KHR_debug"))
        return gl_has_KHR_debug;
    if (!std::strcmp(extension, "GL_ARB_bindless_texture"))
        return gl_has_ARB_bindless_texture;
    if (!std::strcmp(extension, "GL_EXT_direct_state_access"))
        return gl_has_EXT_direct_state_access;
    return gl_has_ARB_gl_spirv;
}

// On a thread with window's context current: loads table, makes it current, and expects the
// usual names to be that context's.
void use_through_usual_names(GLFWwindow *window, GlContext *table) {
    glfwMakeContextCurrent(window);
    const ContextReport report = report_of_current_context();
    const int packed = gl_load_context(table, glfwGetProcAddress);
    EXPECT_EQ(packed, report.major * 10000 + report.minor);
    gl_make_context_current(table);
    EXPECT_EQ(gl_current_context(), table);
    for (const Flag &flag : flags) {
        EXPECT_EQ(usual_flag(flag.extension), report.extensions.count(flag.extension) ? 1 : 0)
            << flag.extension << " in " << report.version_text;
        EXPECT_EQ(usual_flag(flag.extension), table->*flag.member);
    }
    EXPECT_EQ(gl_has_4_5, 1);
    EXPECT_EQ(gl_has_4_6, report.major * 10000 + report.minor >= 40006 ? 1 : 0);
    EXPECT_STREQ(reinterpret_cast<const char *>(glGetString(GL_VERSION)),
                 report.version_text.c_str());
    const unsigned char pixel_expected[3] = {64, 128, 191};
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(pixel[i], pixel_expected[i], 1);
    gl_make_context_current(nullptr);
    glfwMakeContextCurrent(nullptr);
}

TEST(CurrentContext, TwoThreadsEachThroughItsOwnTable) {
    XServer server;
    run_in_child([&] {
        GLFWwindow *compatibility = open_context("compatibility", server.display(), {}, {});
        ASSERT_NE(compatibility, nullptr);
        for (const auto &[hint, value] : core_4_5)
            glfwWindowHint(hint, value);
        GLFWwindow *core = glfwCreateWindow(32, 32, "core", nullptr, nullptr);
        ASSERT_NE(core, nullptr);
        glfwMakeContextCurrent(nullptr);
        const auto compatibility_table = std::make_unique<GlContext>();
        const auto core_table = std::make_unique<GlContext>();
        std::thread first(use_through_usual_names, compatibility, compatibility_table.get());
        std::thread second(use_through_usual_names, core, core_table.get());
        first.join();
        second.join();
        // Each thread's current table was its own: this one's is still none.
        EXPECT_EQ(gl_current_context(), nullptr);
        EXPECT_NE(std::memcmp(compatibility_table.get(), core_table.get(),
                              GLLOAD_GROUP_COUNT * sizeof(int)),
                  0)
            << "the contexts are not of two kinds";
        glfwTerminate();
    });
}

#if CHECKED_LOADER
TEST(CurrentContext, ACheckedCallReportsTheCurrentTablesContext) {
    XServer server;
    const auto [signal, line] = run_to_signal([&] {
        const std::string display = server.display();
        GLFWwindow *compatibility = open_context("compatibility", display, {}, {});
        for (const auto &[hint, value] : core_4_5)
            glfwWindowHint(hint, value);
        GLFWwindow *core = glfwCreateWindow(32, 32, "core", nullptr, nullptr);
        if (!compatibility || !core)
            return;
        static GlContext compatibility_table, core_table;
        glfwMakeContextCurrent(compatibility);
        gl_load_context(&compatibility_table, glfwGetProcAddress);
        glfwMakeContextCurrent(core);
        gl_load_context(&core_table, glfwGetProcAddress);
        gl_make_context_current(&core_table);
        std::fprintf(stderr, "%s\n",
                     reinterpret_cast<const char *>(core_table.gl_slot_glGetString(GL_VERSION)));
        glGetTextureHandleARB(1); // no context of llvmpipe's has it
    });
    EXPECT_EQ(signal, SIGABRT) << line;
    const std::string version = line.substr(0, line.find('\n'));
    EXPECT_NE(version.find("Core Profile"), std::string::npos) << line;
    EXPECT_EQ(line.substr(line.find('\n') + 1),
              "glload: glGetTextureHandleARB is not loaded: it comes with "
              "GL_ARB_bindless_texture; the context is \"" +
                  version + "\"\n");
}

TEST(CurrentContext, ACheckedCallWithoutACurrentTableSaysSo) {
    const auto [signal, line] = run_to_signal([] { glClear(GL_COLOR_BUFFER_BIT); });
    EXPECT_EQ(signal, SIGABRT) << line;
    EXPECT_EQ(line, "glload: glClear is not loaded: it comes with OpenGL 1.0; no table is current "
                    "on this thread\n");
}
#endif

} // namespace
} // namespace gridlet::test
