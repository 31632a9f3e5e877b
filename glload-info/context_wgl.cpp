/*
 * Creates the reported context through WGL on a window that is never shown, then reads the
 * loader's group flags into a report. The window, its device context and the rendering context are
 * kept in file-level variables from open_context until close_context. A plain request stops at the
 * first context, while a core request uses that one to reach the extension entry points and then
 * replaces it.
 */
#include "context.h"

#include <windows.h>

#include <glload/wgl_introspect.h>

#include <cstdio>

namespace glload_info {
namespace {

HWND context_window = nullptr;
HDC context_dc = nullptr;
HGLRC context = nullptr;

bool fail(const char *what, const std::string &description) {
    // GetLastError is evaluated as an argument, before fprintf runs and could change the error
    // code.
    std::fprintf(stderr, "glload-info: cannot make the context asked for (%s): %s (error %lu)\n",
                 description.c_str(), what, static_cast<unsigned long>(GetLastError()));
    return false;
}

} // namespace

// A hidden window with an OpenGL pixel format; its first context, wglCreateContext's, is the
// default one, and makes wglCreateContextAttribsARB reachable for a core one.
bool open_context(Kind kind, int major, int minor, const std::string &description) {
    if (kind == Kind::es) {
        std::fprintf(stderr,
                     "glload-info: cannot make the context asked for (%s): OpenGL ES "
                     "contexts are made through EGL, which Windows builds do not load\n",
                     description.c_str());
        return false;
    }
    WNDCLASSA window_class = {};
    // CS_OWNDC gives the window a private device context, which suits one held until
    // close_context.
    window_class.style = CS_OWNDC;
    window_class.lpfnWndProc = DefWindowProcA;
    window_class.hInstance = GetModuleHandleA(nullptr);
    window_class.lpszClassName = "glload-info";
    if (!RegisterClassA(&window_class))
        return fail("cannot register the window class", description);
    context_window = CreateWindowExA(0, "glload-info", "glload-info", WS_OVERLAPPEDWINDOW, 0, 0, 32,
                                     32, nullptr, nullptr, window_class.hInstance, nullptr);
    context_dc = context_window ? GetDC(context_window) : nullptr;
    PIXELFORMATDESCRIPTOR format = {};
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 24;
    // ChoosePixelFormat returns 0 when it finds nothing, and SetPixelFormat then fails, so one
    // test covers both. A window's pixel format can be set only once; both contexts below share
    // this one.
    if (!context_dc || !SetPixelFormat(context_dc, ChoosePixelFormat(context_dc, &format), &format))
        return fail("no OpenGL pixel format for the window", description);
    // Without a context, the load fills WGL's base alone: wglCreateContext and the like.
    wgl_load(context_dc, gl_wgl_get_proc_address);
    context = wgl_slot_wglCreateContext ? wgl_slot_wglCreateContext(context_dc) : nullptr;
    if (!context || !wgl_slot_wglMakeCurrent(context_dc, context))
        return fail("wglCreateContext gives no context to make current", description);
    // The default request keeps wglCreateContext's context, with whatever version the driver
    // gives; major and minor are not used.
    if (kind == Kind::standard)
        return true;

    // With a context current, the driver can now report its extensions, so this second load can
    // set the flags tested next.
    wgl_load(context_dc, gl_wgl_get_proc_address);
    if (!wgl_has_ARB_create_context || !wgl_has_ARB_create_context_profile)
        return fail("the driver offers no WGL_ARB_create_context_profile", description);
    // Name and value pairs, ended by a single 0. For --core 3.3 both major and minor are 3.
    const int attributes[] = {WGL_CONTEXT_MAJOR_VERSION_ARB,
                              major,
                              WGL_CONTEXT_MINOR_VERSION_ARB,
                              minor,
                              WGL_CONTEXT_PROFILE_MASK_ARB,
                              WGL_CONTEXT_CORE_PROFILE_BIT_ARB,
                              WGL_CONTEXT_FLAGS_ARB,
                              WGL_CONTEXT_FORWARD_COMPATIBLE_BIT_ARB,
                              0};
    const HGLRC core = wgl_slot_wglCreateContextAttribsARB(context_dc, nullptr, attributes);
    if (!core || !wgl_slot_wglMakeCurrent(context_dc, core))
        return fail("wglCreateContextAttribsARB gives no such context", description);
    // The first context is deleted only once the core one is current in its place. The variable
    // then takes the core handle, so close_context deletes the context in use.
    wgl_slot_wglDeleteContext(context);
    context = core;
    return true;
}

GlProcQuery context_query() {
    return gl_wgl_get_proc_address;
}

// Loaded again for the context now current: its addresses are its own.
WindowSystemReport load_context_window_system(bool through_egl) {
    (void)through_egl;
    WindowSystemReport report;
    report.api = "WGL";
    report.load_result = wgl_load(context_dc, gl_wgl_get_proc_address);
    for (int i = 0; i < GLLOAD_WGL_GROUP_COUNT; ++i) {
        // A major of 0 marks an extension group; other groups are WGL versions and go under
        // features. The flags are read after the load above, which sets them.
        auto &list = wgl_groups[i].major != 0 ? report.features : report.extensions;
        list.emplace_back(wgl_groups[i].name, *wgl_groups[i].flag);
    }
    return report;
}

void close_context() {
    // Teardown runs in reverse: the context is released from the thread before it is deleted, and
    // the device context is given back while its window still exists.
    wgl_slot_wglMakeCurrent(nullptr, nullptr);
    wgl_slot_wglDeleteContext(context);
    ReleaseDC(context_window, context_dc);
    DestroyWindow(context_window);
}

} // namespace glload_info
