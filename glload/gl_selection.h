// What the loader core knows of the selection it is built with: its version groups in load
// order, its extension groups in detection order, and where the slot of glGetStringi is. The
// generated slot table defines glload::selection; none of this is part of the library's interface.
#pragma once

#include <glload/gl_loader.h>

#include <array>
#include <cstddef>

namespace glload {

using GroupLoader = void (*)(GlUserProcQuery query, void *user);
using GetStringi = const GLubyte *(GLLOAD_APIENTRY *)(GLenum name, GLuint index);

struct VersionGroup {
    int major;
    int minor;
    int *flag;
    GroupLoader load;
};

struct ExtensionGroup {
    const char *name; // "GL_KHR_debug", compared byte for byte
    int *flag;
    GroupLoader load;
};

// One of the slot table's arrays, as the core walks it; a selection without extensions has an
// empty one, which a plain array cannot be.
template <typename T>
struct Range {
    template <std::size_t N>
    constexpr Range(const std::array<T, N> &items)
        : first(items.data()), count(static_cast<int>(N)) {}
    const T *first;
    int count;
    const T *begin() const { return first; }
    const T *end() const { return first + count; }
};

struct Selection {
    Range<VersionGroup> versions;
    Range<ExtensionGroup> extensions;
    // Null where the selection has no slot for glGetStringi (before OpenGL 3.0 and OpenGL ES 3.0).
    GetStringi *get_string_i;
};

extern const Selection selection;

} // namespace glload
