// The WGL loader core: the base, the extension string of the current context, and the order of a
// load. It is the same for every WGL selection; the groups, their flags and their loaders come
// from the generated slot table (glload::wgl).

#include <glload/wgl_loader.h>
#include "gl_selection.h"

namespace {

constexpr glload::SlotTable table = {glload::wgl::selection, glload::wgl::group_flag,
                                     glload::wgl::load_group, glload::wgl::find_extension};

// The entry points a load needs, typed here so that any selection can be loaded.
using GetCurrentContext = HGLRC(WINAPI *)(void);
using GetExtensionsStringARB = const char *(WINAPI *)(HDC dc);
using GetExtensionsStringEXT = const char *(WINAPI *)(void);

// The current context's WGL extensions, or null: WGL_ARB_extensions_string, else the older
// WGL_EXT_extensions_string. Both are reached through wglGetProcAddress, which needs a context.
const char *extension_string(HDC dc, GlUserProcQuery query, void *user) {
    if (const auto arb =
            reinterpret_cast<GetExtensionsStringARB>(query("wglGetExtensionsStringARB", user))) {
        if (const char *list = arb(dc))
            return list;
    }
    const auto ext =
        reinterpret_cast<GetExtensionsStringEXT>(query("wglGetExtensionsStringEXT", user));
    return ext ? ext() : nullptr;
}

} // namespace

extern "C" {

int GLLOAD_CALL wgl_load_user(HDC dc, GlUserProcQuery query, void *user) {
    const auto current_context =
        query ? reinterpret_cast<GetCurrentContext>(query("wglGetCurrentContext", user)) : nullptr;
    if (!current_context) {
        glload::clear_flags(table);
        return 0;
    }
    // WGL has no version to ask: its base is wherever opengl32.dll is.
    glload::set_version_flags(table, 1, 0);
    glload::load_version_groups(table, query, user);
    const char *list = current_context() ? extension_string(dc, query, user) : nullptr;
    glload::clear_extension_flags(table);
    glload::mark_extension_words(table, list);
    glload::load_extension_groups(table, query, user);
    return list ? glload::pack_version(1, 0) : 0;
}

int GLLOAD_CALL wgl_load(HDC dc, GlProcQuery query) {
    if (!query)
        return wgl_load_user(dc, nullptr, nullptr);
    return wgl_load_user(dc, glload::call_proc_query, &query);
}

} // extern "C"
