// The EGL loader core: the display's (or the client library's) EGL version, its extension
// strings, and the order of a load. It is the same for every EGL selection; the groups, their
// flags and their loaders come from the generated slot table (glload::egl).

#include <glload/egl_loader.h>
#include "gl_selection.h"

namespace {

constexpr glload::SlotTable table = {glload::egl::selection, glload::egl::group_flag,
                                     glload::egl::load_group, glload::egl::find_extension};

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
        glload::clear_flags(table);
        return 0;
    }
    // Without a display, EGL 1.5 gives the client library's version; an older one gives none.
    int major;
    int minor;
    glload::read_version(query_string(display, version_name), major, minor);
    glload::set_version_flags(table, major, minor);
    glload::load_version_groups(table, query, user);

    // The client's extensions (EGL_EXT_client_extensions) stand apart from each display's, and
    // hold for every display: a display's load finds the selection's extensions in both.
    const char *client = query_string(no_display, extensions_name);
    const char *own = display != no_display ? query_string(display, extensions_name) : nullptr;
    const bool read = display != no_display ? own != nullptr : client != nullptr;
    glload::clear_extension_flags(table);
    if (read) {
        glload::mark_extension_words(table, client);
        glload::mark_extension_words(table, own);
    }
    glload::load_extension_groups(table, query, user);
    return read ? glload::pack_version(major, minor) : 0;
}

int GLLOAD_CALL egl_load(EGLDisplay display, GlProcQuery query) {
    if (!query)
        return egl_load_user(display, nullptr, nullptr);
    return egl_load_user(display, glload::call_proc_query, &query);
}

} // extern "C"
