// An OpenGL 3.3 core-profile context for a window's device context, made through glload's WGL
// loader (wglCreateContextAttribsARB). In a source of its own: glload's headers take the place
// of the system's GL/gl.h, which wgl_window.cpp reads its reports through.
#pragma once

#include <windows.h>

namespace gridlet::test {

using WglQuery = void (*(*)(const char *name))(void);

// With a context of the window's pixel format current: null when the driver offers no
// WGL_ARB_create_context_profile, which *offered then says is so.
HGLRC create_core_3_3_context(HDC dc, WglQuery query, bool *offered);

} // namespace gridlet::test
