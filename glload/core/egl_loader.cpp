// The EGL loader core: the display's (or the client library's) EGL version, its extension
// strings, and the order of a load. It is the same for every EGL selection; the groups, their
// flags and their loaders come from the generated slot table (glload::egl_selection).

#include <glload/egl_loader.h>
#include "window_system.h"

namespace glload {
extern const WindowSystemSelection egl_selection;
} // namespace glload

namespace {

using glload::egl_selection;

// The one entry point a load needs, and the core's own constants, so that it depends on no
// part of the selection.
using QueryString = const char *(GLLOAD_APIENTRY *)(EGLDisplay display, EGLint name);
constexpr EGLint version_name = 0x3054;    // EGL_VERSION
constexpr EGLint extensions_name = 0x3055; // EGL_EXTENSIONS
const EGLDisplay no_display = nullptr;     // EGL_NO_DISPLAY

} // namespace

extern "C" {

int GLLOAD_CALL egl_load_user(EGLDisplay display, GlUserProcQuery query, void *user) {
    const auto query_string =
        query ? reinterpret_cast<QueryString>(query("eglQueryString", user)) : nullptr;
    if (!query_string) {
        glload::clear_flags(egl_selection);
        return 0;
    }
    // Without a display, EGL 1.5 gives the client library's version; an older one gives none.
    int major = 0;
    int minor = 0;
    glload::read_version(query_string(display, version_name), major, minor);
    const int version = glload::load_versions(egl_selection, major, minor, query, user);

    // The client's extensions (EGL_EXT_client_extensions) stand apart from each display's, and
    // hold for every display: a display's load finds the selection's extensions in both.
    const char *client = query_string(no_display, extensions_name);
    const char *own = display != no_display ? query_string(display, extensions_name) : nullptr;
    const bool read = display != no_display ? own != nullptr : client != nullptr;
    glload::load_extensions(egl_selection, read ? client : nullptr, own, query, user);
    return read ? version : 0;
}

int GLLOAD_CALL egl_load(EGLDisplay display, GlProcQuery query) {
    if (!query)
        return egl_load_user(display, nullptr, nullptr);
    return egl_load_user(display, glload::call_proc_query, &query);
}

} // extern "C"
