// The steps that the loader cores of the window-system APIs (GLX, WGL, EGL) share: each reads its
// API's version and extension strings in its own way, then sets the flags and runs the group
// loaders of its selection through these. The selection has the OpenGL core's shape
// (gl_selection.h); the generated slot table defines it as glload::glx_selection and so on.
// None of this is part of the library's interface.
#pragma once

#include "gl_selection.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace glload {

struct WindowSystemSelection {
    Range<VersionGroup> versions;
    Range<ExtensionGroup> extensions;
};

// The handle a one-argument query travels in through a group loader's user pointer.
inline GlProc GLLOAD_CALL call_proc_query(const char *name, void *user) {
    return (*static_cast<const GlProcQuery *>(user))(name);
}

// The version an API's version text starts with ("1.5", "1.4 (DRI2)"), as major and minor; what
// a text lacks stays 0, and so does all of it for a null text.
inline void read_version(const char *text, int &major, int &minor) {
    major = 0;
    minor = 0;
    if (text)
        std::sscanf(text, "%d.%d", &major, &minor);
}

// Sets the flag of every version group that major.minor reaches, and runs the version groups'
// loaders, each of which does nothing while its flag is 0. Returns the packed version, wrapping
// as 32-bit arithmetic does for numbers no driver gives.
inline int load_versions(const WindowSystemSelection &selection, int major, int minor,
                         GlUserProcQuery query, void *user) {
    for (const VersionGroup &group : selection.versions) {
        *group.flag = major > group.major || (major == group.major && minor >= group.minor);
        group.load(query, user);
    }
    const uint32_t packed = static_cast<uint32_t>(major) * 10000u + static_cast<uint32_t>(minor);
    return static_cast<int32_t>(packed);
}

// Whether name is one of the words of a list separated by blanks; a null list has none.
inline bool lists_word(const char *list, const char *name) {
    if (!list)
        return false;
    const size_t length = std::strlen(name);
    for (const char *word = list + std::strspn(list, " "); *word;) {
        const size_t size = std::strcspn(word, " ");
        if (size == length && std::memcmp(word, name, length) == 0)
            return true;
        word += size;
        word += std::strspn(word, " ");
    }
    return false;
}

// Sets each extension flag by whether either list names the extension (an API may keep two
// lists, as EGL does for its client and its display), then runs the extension groups' loaders.
// Both lists null means the extensions could not be read: every extension flag is then 0.
inline void load_extensions(const WindowSystemSelection &selection, const char *list,
                            const char *other_list, GlUserProcQuery query, void *user) {
    for (const ExtensionGroup &group : selection.extensions) {
        *group.flag = lists_word(list, group.name) || lists_word(other_list, group.name);
        group.load(query, user);
    }
}

// Every flag 0, for a load that could not ask its API anything.
inline void clear_flags(const WindowSystemSelection &selection) {
    for (const VersionGroup &group : selection.versions)
        *group.flag = 0;
    for (const ExtensionGroup &group : selection.extensions)
        *group.flag = 0;
}

} // namespace glload
