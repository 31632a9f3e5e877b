// A WGL selection loaded on Wine's WGL, which draws with Mesa on an X server of the test's own,
// and checked against what the driver reports: with a context current, a flag for every
// extension its wglGetExtensionsStringARB lists and 10000 returned; without one, the base alone
// and 0. Every slot of a loaded group holds the driver's address for its name (wglGetProcAddress,
// else opengl32.dll's export), and every other slot is null. Each case runs in a process of its
// own, so that its slots start null.

#include "check_groups.h"
#include "wgl_window.h"

#include <glload/wgl_introspect.h>

#include <gtest/gtest.h>

#include <memory>

namespace gridlet::test {
namespace {

using GetExtensionsString = const char *(WINAPI *)(HDC dc);

const CommandTable wgl_table = {wgl_groups, GLLOAD_WGL_GROUP_COUNT, wgl_command_names,
                                GLLOAD_WGL_COMMAND_COUNT, wgl_slot_value};

// WGL's base is there wherever opengl32.dll is; its extensions need a context current.
DriverReport driver_report() {
    DriverReport report;
    report.major = 1;
    const auto extensions =
        reinterpret_cast<GetExtensionsString>(driver_address("wglGetExtensionsStringARB"));
    const char *list = extensions ? extensions(wglGetCurrentDC()) : nullptr;
    report.ok = list != nullptr;
    report.extensions = words_of(list);
    return report;
}

TEST(WglLoad, WithAContextAgreesWithTheDriver) {
    WglWindow window(ContextKind::pixel_format, gl_wgl_get_proc_address);
    const DriverReport report = driver_report();
    ASSERT_TRUE(report.ok) << "the driver gives no extension string";
    EXPECT_EQ(wgl_load(wglGetCurrentDC(), gl_wgl_get_proc_address), 10000);
    const Found found = expect_load_agrees(wgl_table, report, driver_address);
    // The case is only worth its name with extensions both found and missing.
    EXPECT_GT(found.extensions, 0);
    EXPECT_LT(found.extensions, found.of);
    // The base's wgl commands are opengl32.dll's exports.
    EXPECT_EQ(reinterpret_cast<AnyProc>(wgl_slot_wglCreateContext),
              opengl32_export("wglCreateContext"));
    EXPECT_NE(wgl_slot_wglCreateContext, nullptr);
}

TEST(WglLoad, WithoutAContextLoadsTheBaseAlone) {
    const DriverReport report = driver_report();
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(wgl_load(nullptr, gl_wgl_get_proc_address), 0);
    const Found found = expect_load_agrees(wgl_table, report, driver_address);
    EXPECT_EQ(found.extensions, 0);
    EXPECT_EQ(wgl_has_1_0, 1);
    EXPECT_NE(wgl_slot_wglMakeCurrent, nullptr);
}

TEST(WglLoad, WithoutAQuerySetsNoFlag) {
    EXPECT_EQ(wgl_load(nullptr, nullptr), 0);
    const Found found = expect_load_agrees(wgl_table, DriverReport{}, driver_address);
    EXPECT_EQ(found.extensions, 0);
    EXPECT_EQ(wgl_has_1_0, 0);
}

} // namespace
} // namespace gridlet::test
