// The loader on real WGL contexts: a window with a context of each kind, loaded through
// gl_wgl_get_proc_address, checked against what the context reports of itself, and called
// through its typed slots. Built twice, against the static library and against the DLL.

#include <glload/gl_introspect.h>
#include "wgl_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace gridlet::test {

void PrintTo(ContextKind kind, std::ostream *out) {
    *out << (kind == ContextKind::pixel_format ? "pixel_format" : "core_3_3");
}

namespace {

bool reaches(const ContextReport &report, int major, int minor) {
    return report.major > major || (report.major == major && report.minor >= minor);
}

bool offers(const ContextReport &report, const char *extension) {
    return std::find(report.extensions.begin(), report.extensions.end(), extension) !=
           report.extensions.end();
}

AnyProc slot_of(int command) {
    return reinterpret_cast<AnyProc>(gl_slot_value(command));
}

const GlGroup &group_named(const char *name) {
    for (const GlGroup &group : gl_groups)
        if (std::strcmp(group.name, name) == 0)
            return group;
    throw std::logic_error(std::string("no group ") + name);
}

class WglContext : public testing::TestWithParam<ContextKind> {};

TEST_P(WglContext, LoadAgreesWithTheContextAndItsSlotsCallIt) {
    std::unique_ptr<WglWindow> window;
    try {
        window = std::make_unique<WglWindow>(GetParam(), gl_wgl_get_proc_address);
    } catch (const Unsupported &why) {
        // Wine offers the profile extension on every driver it runs on.
        if (running_under_wine())
            FAIL() << why.what();
        GTEST_SKIP() << why.what();
    }
    const ContextReport report = window->report();
    ASSERT_GT(report.major, 0) << report.version_text;
    // Mesa reads this under Wine too; the 2.1 run is one only if the context says so.
    if (const char *held = std::getenv("MESA_GL_VERSION_OVERRIDE")) {
        EXPECT_EQ(report.version_text.rfind(held, 0), 0u) << report.version_text;
    }
    if (GetParam() == ContextKind::core_3_3) {
        EXPECT_TRUE(reaches(report, 3, 3)) << report.version_text;
        EXPECT_TRUE(report.core_profile) << report.version_text;
    }

    EXPECT_EQ(gl_load(gl_wgl_get_proc_address), report.major * 10000 + report.minor)
        << report.version_text;

    for (const GlGroup &group : gl_groups) {
        const bool expected =
            group.major ? reaches(report, group.major, group.minor) : offers(report, group.name);
        EXPECT_EQ(*group.flag, expected ? 1 : 0) << group.name << ", " << report.version_text;
        if (!*group.flag)
            continue;
        // Every slot of every group loaded holds what the driver has for its name.
        for (int i = 0; i < group.size; ++i) {
            const int command = group.commands[i];
            EXPECT_EQ(slot_of(command), driver_address(gl_command_names[command]))
                << group.name << " " << gl_command_names[command];
        }
    }
    // OpenGL 1.0 and 1.1 are opengl32.dll's exports, which wglGetProcAddress does not give.
    for (const char *name : {"1.0", "1.1"}) {
        const GlGroup &group = group_named(name);
        for (int i = 0; i < group.size; ++i) {
            const int command = group.commands[i];
            EXPECT_NE(slot_of(command), nullptr) << gl_command_names[command];
            EXPECT_EQ(slot_of(command), opengl32_export(gl_command_names[command]))
                << gl_command_names[command];
        }
    }

    // Calls through typed slots; on 32-bit x86 each one with the wrong calling convention leaves
    // the stack pointer off by the size of its arguments.
    ASSERT_NE(gl_slot_glGetString, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char *>(gl_slot_glGetString(GL_VERSION)),
                 report.version_text.c_str());
    if (report.major >= 3) {
        GLint major = 0;
        gl_slot_glGetIntegerv(GL_MAJOR_VERSION, &major);
        EXPECT_EQ(major, report.major);
    }
    const GLfloat colour[4] = {0.25f, 0.5f, 0.75f, 1.0f};
    gl_slot_glViewport(0, 0, 64, 64);
    gl_slot_glClearColor(colour[0], colour[1], colour[2], colour[3]);
    gl_slot_glClear(GL_COLOR_BUFFER_BIT);
    GLfloat clear_value[4] = {};
    gl_slot_glGetFloatv(GL_COLOR_CLEAR_VALUE, clear_value);
    GLubyte pixel[4] = {};
    gl_slot_glReadPixels(31, 17, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(gl_slot_glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    for (int c = 0; c < 4; ++c) {
        EXPECT_FLOAT_EQ(clear_value[c], colour[c]) << "component " << c;
        EXPECT_NEAR(pixel[c], colour[c] * 255, 1) << "component " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, WglContext,
                         testing::Values(ContextKind::pixel_format, ContextKind::core_3_3),
                         [](const auto &info) { return testing::PrintToString(info.param); });

} // namespace
} // namespace gridlet::test
