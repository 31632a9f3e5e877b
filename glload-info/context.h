// The one context glload-info reports on, made current on a hidden window of its own: through
// GLFW on an X display, or through WGL on Windows.
#pragma once

#include <glload/gl_loader.h>

#include <string>

#include "window_system_report.h"

namespace glload_info {

enum class Kind { standard, core, es };

// Makes the context asked for (core: an M.m core profile one, forward compatible; es: OpenGL ES
// M.0) current; false after a line on stderr that says why not (description names the request).
bool open_context(Kind kind, int major, int minor, const std::string &description);

// The procedure-address query for the context that open_context made current.
GlProcQuery context_query();

// The window system's loader, loaded for that context: GLX or EGL, or WGL on Windows.
WindowSystemReport load_context_window_system(bool through_egl);

void close_context();

} // namespace glload_info
