// The GLX loader core: the display's GLX version, its extension string, and the order of a load.
// It is the same for every GLX selection; the groups, their flags and their loaders come from the
// generated slot table (glload::glx).

#include <glload/glx_loader.h>
#include "gl_selection.h"

namespace {

constexpr glload::SlotTable table = {glload::glx::selection, glload::glx::group_flag,
                                     glload::glx::load_group, glload::glx::find_extension};

// The two entry points a load needs, typed here so that any selection, one of GLX 1.0 too, can
// be loaded.
using QueryVersion = Bool(GLLOAD_APIENTRY *)(Display *display, int *major, int *minor);
using QueryExtensionsString = const char *(GLLOAD_APIENTRY *)(Display *display, int screen);

} // namespace

extern "C" {

int GLLOAD_CALL glx_load_user(Display *display, int screen, GlUserProcQuery query, void *user) {
    const auto query_version =
        query ? reinterpret_cast<QueryVersion>(query("glXQueryVersion", user)) : nullptr;
    int major = 0;
    int minor = 0;
    if (!display || !query_version || !query_version(display, &major, &minor)) {
        glload::clear_flags(table);
        return 0;
    }
    glload::set_version_flags(table, major, minor);
    glload::load_version_groups(table, query, user);

    // GLX 1.1 brought the extension string; a display's string is the extensions that both its
    // server and the client library support.
    const auto query_extensions =
        reinterpret_cast<QueryExtensionsString>(query("glXQueryExtensionsString", user));
    const char *list = query_extensions ? query_extensions(display, screen) : nullptr;
    glload::clear_extension_flags(table);
    glload::mark_extension_words(table, list);
    glload::load_extension_groups(table, query, user);
    return list ? glload::pack_version(major, minor) : 0;
}

int GLLOAD_CALL glx_load(Display *display, int screen, GlProcQuery query) {
    if (!query)
        return glx_load_user(display, screen, nullptr, nullptr);
    return glx_load_user(display, screen, glload::call_proc_query, &query);
}

} // extern "C"
