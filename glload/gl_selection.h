// What the loader core knows of the selection it is built with, defined by the generated slot
// table: how many version groups there are and their versions, how many extension groups follow
// them, where a group's flag is, how to run a group, and which extension group a name belongs
// to. Groups are numbered in load order, the version groups first. None of this is part of the
// library's interface.
#pragma once

#include <glload/gl_loader.h>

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

} // namespace glload
