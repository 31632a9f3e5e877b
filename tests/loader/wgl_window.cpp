#include "wgl_window.h"
#include "wgl_core_context.h"

#include <windows.h>

#include <GL/gl.h>

#include <cstdint>
#include <cstdio>
#include <sstream>

namespace gridlet::test {
namespace {

// Beyond what GL/gl.h (OpenGL 1.1) and WGL itself define.
constexpr GLenum major_version_query = 0x821B;   // GL_MAJOR_VERSION
constexpr GLenum minor_version_query = 0x821C;   // GL_MINOR_VERSION
constexpr GLenum extension_count_query = 0x821D; // GL_NUM_EXTENSIONS
constexpr GLenum profile_mask_query = 0x9126;    // GL_CONTEXT_PROFILE_MASK
constexpr GLint core_profile_bit = 0x1;          // GL_CONTEXT_CORE_PROFILE_BIT

using GetStringi = const GLubyte *(WINAPI *)(GLenum name, GLuint index);

const char window_class[] = "gridlet-wgl-test";

void check(bool ok, const char *step) {
    if (!ok) {
        std::ostringstream message;
        message << step << " failed (error " << GetLastError() << ")";
        throw std::runtime_error(message.str());
    }
}

template <typename Function>
Function wgl_function(const char *name) {
    return reinterpret_cast<Function>(reinterpret_cast<AnyProc>(wglGetProcAddress(name)));
}

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    return DefWindowProcA(window, message, w, l);
}

void register_window_class() {
    static const ATOM atom = [] {
        WNDCLASSA c{};
        c.style = CS_OWNDC;
        c.lpfnWndProc = window_procedure;
        c.hInstance = GetModuleHandleA(nullptr);
        c.lpszClassName = window_class;
        return RegisterClassA(&c);
    }();
    check(atom != 0, "RegisterClass");
}

// Under Wine a desktop belongs to the X display of the process that first used it, and all the
// processes of a prefix share the default one. A desktop of this process's own keeps its
// windows on the X server of this process.
void use_own_desktop_under_wine() {
    static const bool done = [] {
        if (!running_under_wine())
            return true;
        char name[64];
        std::snprintf(name, sizeof name, "gridlet-wgl-%lu", GetCurrentProcessId());
        HDESK desktop = CreateDesktopA(name, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        check(desktop != nullptr, "CreateDesktop");
        check(SetThreadDesktop(desktop), "SetThreadDesktop");
        return true;
    }();
    (void)done;
}

} // namespace

struct WglWindow::Handles {
    HWND window = nullptr;
    HDC dc = nullptr;
    HGLRC context = nullptr;

    ~Handles() {
        if (context) {
            wglMakeCurrent(nullptr, nullptr);
            wglDeleteContext(context);
        }
        if (dc)
            ReleaseDC(window, dc);
        if (window)
            DestroyWindow(window);
    }
};

WglWindow::WglWindow(ContextKind kind, WglQuery query) : handles_(std::make_unique<Handles>()) {
    use_own_desktop_under_wine();
    register_window_class();
    Handles &h = *handles_;
    h.window = CreateWindowExA(0, window_class, "glload", WS_OVERLAPPEDWINDOW, 0, 0, 64, 64,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    check(h.window != nullptr, "CreateWindowEx");
    // Never shown: the back buffer is drawn and read all the same, and without a window manager
    // Wine waits two seconds for a shown window to be withdrawn when it is destroyed.
    h.dc = GetDC(h.window);
    check(h.dc != nullptr, "GetDC");

    PIXELFORMATDESCRIPTOR wanted{};
    wanted.nSize = sizeof wanted;
    wanted.nVersion = 1;
    wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    wanted.iPixelType = PFD_TYPE_RGBA;
    wanted.cColorBits = 24;
    wanted.cAlphaBits = 8;
    wanted.iLayerType = PFD_MAIN_PLANE;
    const int format = ChoosePixelFormat(h.dc, &wanted);
    check(format != 0, "ChoosePixelFormat");
    check(SetPixelFormat(h.dc, format, &wanted), "SetPixelFormat");
    h.context = wglCreateContext(h.dc);
    check(h.context != nullptr, "wglCreateContext");
    check(wglMakeCurrent(h.dc, h.context), "wglMakeCurrent");
    if (kind == ContextKind::pixel_format)
        return;

    // glload's WGL loader finds the attribute entry point with a context of the pixel format
    // current; the query is the test's own, of the library form it is linked with.
    bool offered = false;
    HGLRC core = create_core_3_3_context(h.dc, query, &offered);
    if (!offered)
        throw Unsupported("the driver offers no WGL_ARB_create_context_profile");
    check(core != nullptr, "wglCreateContextAttribsARB");
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(h.context);
    h.context = core;
    check(wglMakeCurrent(h.dc, h.context), "wglMakeCurrent");
}

WglWindow::~WglWindow() = default;

ContextReport WglWindow::report() const {
    ContextReport report;
    const auto *text = reinterpret_cast<const char *>(glGetString(GL_VERSION));
    report.version_text = text ? text : "";
    std::sscanf(report.version_text.c_str(), "%d.%d", &report.major, &report.minor);
    if (report.major < 3) {
        const auto *list = reinterpret_cast<const char *>(glGetString(GL_EXTENSIONS));
        std::istringstream words(list ? list : "");
        for (std::string word; words >> word;)
            report.extensions.push_back(word);
        return report;
    }

    glGetIntegerv(major_version_query, &report.major);
    glGetIntegerv(minor_version_query, &report.minor);
    if (report.major > 3 || (report.major == 3 && report.minor >= 2)) {
        GLint mask = 0;
        glGetIntegerv(profile_mask_query, &mask);
        report.core_profile = (mask & core_profile_bit) != 0;
    }
    GLint count = 0;
    glGetIntegerv(extension_count_query, &count);
    const auto get_string_i = wgl_function<GetStringi>("glGetStringi");
    check(get_string_i != nullptr, "wglGetProcAddress(glGetStringi)");
    for (GLint i = 0; i < count; ++i)
        if (const GLubyte *name = get_string_i(GL_EXTENSIONS, static_cast<GLuint>(i)))
            report.extensions.emplace_back(reinterpret_cast<const char *>(name));
    return report;
}

AnyProc opengl32_export(const char *name) {
    return reinterpret_cast<AnyProc>(GetProcAddress(GetModuleHandleA("opengl32.dll"), name));
}

AnyProc driver_address(const char *name) {
    const PROC proc = wglGetProcAddress(name);
    const intptr_t value = reinterpret_cast<intptr_t>(proc);
    if (value == 0 || value == 1 || value == 2 || value == 3 || value == -1)
        return opengl32_export(name);
    return reinterpret_cast<AnyProc>(proc);
}

bool running_under_wine() {
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

} // namespace gridlet::test
