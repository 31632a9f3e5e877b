// What the loader cores know of the selection they are built with, defined by the generated slot
// tables; none of it is part of the library's interface.
//
// OpenGL's and OpenGL ES's core walks tables: how many version groups there are and their
// versions, how many extension groups follow them, where a group's flag is, how to run a group,
// and which extension group a name belongs to. Groups are numbered in load order, the version
// groups first. The window-system APIs' cores (window_system.h) walk lists of groups instead,
// each with its flag and its loader.
#pragma once

#include <glload/gl_loader.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace glload {

using GetStringi = const GLubyte *(GLLOAD_APIENTRY *)(GLenum name, GLuint index);

struct Version {
    uint16_t major;
    uint16_t minor;
};

struct Selection {
    int version_count;        // groups 0 to version_count - 1
    int extension_count;      // the groups after them, in detection order
    const Version *versions;  // of each version group
    GetStringi *get_string_i; // null where the selection has no slot for glGetStringi
};

extern const Selection selection;

// The flag of group g.
int *group_flag(int g);

// What gl_load_group_X does for group g: nothing while its flag is 0, else every query of the
// group in order, each answer stored in its slot unchecked.
void load_group(int g, GlUserProcQuery query, void *user);

// The extension group (counted from 0, the first extension group) named by the length bytes at
// name, or -1. Compares byte for byte.
int find_extension(const char *name, size_t length);

// ---- The window-system APIs' selections ----------------------------------------------------

using GroupLoader = void(GLLOAD_CALL *)(GlUserProcQuery query, void *user);

struct VersionGroup {
    int major;
    int minor;
    int *flag;
    GroupLoader load;
};

struct ExtensionGroup {
    const char *name; // "GLX_ARB_create_context", compared byte for byte
    int *flag;
    GroupLoader load;
};

// One of a slot table's arrays, as a core walks it; a selection without extensions has an empty
// one, which a plain array cannot be.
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

} // namespace glload
