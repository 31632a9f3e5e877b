// How the WGL query takes what wglGetProcAddress answers: the values some drivers give for a
// name they lack count as none, and opengl32.dll's exports stand in for them.

#include "gl_wgl.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A driver's wglGetProcAddress that gives the same answer for every name.
intptr_t driver_answer = 0;
PROC WINAPI scripted_wgl_get_proc_address(LPCSTR) {
    return reinterpret_cast<PROC>(driver_answer);
}

TEST(WglQuery, TakesTheDriversAddressAndFallsBackToTheExportsForNone) {
    const HMODULE opengl32 = LoadLibraryA("opengl32.dll");
    ASSERT_NE(opengl32, nullptr);
    const auto exported = reinterpret_cast<GlProc>(GetProcAddress(opengl32, "glClear"));
    ASSERT_NE(exported, nullptr);
    ASSERT_EQ(GetProcAddress(opengl32, "glGenBuffers"), nullptr);

    for (const intptr_t none : {0, 1, 2, 3, -1}) {
        driver_answer = none;
        EXPECT_EQ(glload::wgl::resolve("glClear", scripted_wgl_get_proc_address, opengl32),
                  exported)
            << none;
        EXPECT_EQ(glload::wgl::resolve("glGenBuffers", scripted_wgl_get_proc_address, opengl32),
                  nullptr)
            << none;
    }
    for (const intptr_t address : {4, -2, 0x10000}) {
        driver_answer = address;
        EXPECT_EQ(glload::wgl::resolve("glClear", scripted_wgl_get_proc_address, opengl32),
                  reinterpret_cast<GlProc>(address))
            << address;
    }
    driver_answer = 0;
    EXPECT_EQ(glload::wgl::resolve("glClear", nullptr, opengl32), exported);
    EXPECT_EQ(glload::wgl::resolve("glClear", scripted_wgl_get_proc_address, nullptr), nullptr);
}

} // namespace
