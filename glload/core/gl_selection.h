// What the loader cores know of the selection they are built with, and the steps of a load that
// every API's core shares; none of it is part of the library's interface.
//
// Every API's selection has the same form, defined by its generated slot table (made from
// templates/gl_slots.cpp.in): each group's names, front-coded, the slots its queries fill, its
// flag, and a hash table of the extensions' names. Groups are numbered in load order, the version
// groups first. OpenGL's and OpenGL ES's tables are in namespace glload, each window-system API's
// in one of its own (glload::glx, ...). A core reads its API's version and lists its extensions
// in the API's own way, and does the rest with the steps below.
#pragma once

// The query types (GlProc, GlUserProcQuery) come from the API's loader header, which a core and
// a slot table include first: <glload/gl_loader.h>, which the window-system APIs' headers
// include, or <glload/vk_loader.h>, which has no OpenGL selection beside it.
#ifndef GLLOAD_QUERY_TYPES
#include <glload/gl_loader.h>
#endif

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace glload {

#ifdef GLLOAD_GL_LOADER_H
using GetStringi = const GLubyte *(GLLOAD_APIENTRY *)(GLenum name, GLuint index);
#else
using GetStringi = GlProc; // an API without OpenGL's types has no glGetStringi
#endif

struct Version {
    uint16_t major;
    uint16_t minor;
};

struct Selection {
    int version_count;        // groups 0 to version_count - 1
    int extension_count;      // the groups after them, in detection order
    const Version *versions;  // of each version group
    GetStringi *get_string_i; // null where the selection has no slot for glGetStringi (or is not
                              // OpenGL's)
    int get_string_i_command; // its command's index, or -1
};

// Where a table of one's own (a GlContext) keeps what the globals hold: one int flag per group,
// in load order, from its start; then one slot per command, in the command order, from the first
// address after them that a pointer may have. gl_loader.cpp checks the struct against it.
inline int *table_flag(void *table, int g) {
    return reinterpret_cast<int *>(static_cast<char *>(table) +
                                   static_cast<size_t>(g) * sizeof(int));
}
inline void *table_slot(void *table, const Selection &selection, int command) {
    const size_t flags =
        static_cast<size_t>(selection.version_count + selection.extension_count) * sizeof(int);
    const size_t first = (flags + alignof(GlProc) - 1) / alignof(GlProc) * alignof(GlProc);
    return static_cast<char *>(table) + first + static_cast<size_t>(command) * sizeof(GlProc);
}

// What a slot table defines, in its API's namespace: the selection; the flag of group g; what
// the group loader of group g does (nothing while its flag is 0, else every query of the group in
// order, each answer stored in its slot unchecked); and the extension group (counted from 0, the
// first extension group) named by the length bytes at name, or -1, compared byte for byte; and
// group g's kind (group_kinds in the template). The flags and slots are the globals where table
// is null, else those of the table at it: a GlContext, which holds flags and slots of its own, or
// a Vulkan device table, which holds slots alone, each at its offset (table_offsets).
#define GLLOAD_SLOT_TABLE                                                                          \
    extern const Selection selection;                                                              \
    int *group_flag(int g, void *table = nullptr);                                                 \
    void load_group(int g, GlUserProcQuery query, void *user, void *table = nullptr);              \
    void set_every_slot(void *table, bool to_stubs);                                               \
    int find_extension(const char *name, size_t length);                                           \
    int group_kind(int g);

// An on-demand stub's first call: the command's address from the kept query of the table
// current on the calling thread, or of the globals, stored in that table's slot or in
// global_slot, once, where the slot still holds stub; OpenGL's core defines it.
GlProc resolve_on_demand(int command, const char *name, void *global_slot, GlProc stub);

GLLOAD_SLOT_TABLE
namespace glx {
GLLOAD_SLOT_TABLE
} // namespace glx
namespace wgl {
GLLOAD_SLOT_TABLE
} // namespace wgl
namespace egl {
GLLOAD_SLOT_TABLE
} // namespace egl
namespace vk {
GLLOAD_SLOT_TABLE
} // namespace vk

// One API's slot table as the steps below walk it, into the globals or into the table at base.
struct SlotTable {
    const Selection &selection;
    int *(*flag)(int g, void *table);
    void (*load)(int g, GlUserProcQuery query, void *user, void *table);
    int (*find)(const char *name, size_t length);
    void *base = nullptr;
};

// The one-argument query that the loaders' plain forms take, handed through the user pointer.
inline GlProc GLLOAD_CALL call_proc_query(const char *name, void *user) {
    return (*static_cast<const GlProcQuery *>(user))(name);
}

// major * 10000 + minor, wrapping as 32-bit arithmetic does instead of overflowing (a version
// read_version gave always fits).
inline int pack_version(int major, int minor) {
    const uint32_t packed = static_cast<uint32_t>(major) * 10000u + static_cast<uint32_t>(minor);
    return static_cast<int32_t>(packed);
}

// One number as "%d" reads it at text (blanks, a sign, digits), into value, and text moved past
// it. A number too large for an int, whose reading the C library leaves undefined, is no number.
enum class Number { absent, read, too_large };
inline Number read_number(const char *&text, int &value) {
    char *end = nullptr;
    const long long wide = std::strtoll(text, &end, 10); // LLONG_MAX or LLONG_MIN beyond its range
    if (end == text)
        return Number::absent;
    text = end;
    if (wide < INT_MIN || wide > INT_MAX)
        return Number::too_large;
    value = static_cast<int>(wide);
    return Number::read;
}

// The version a version text starts with ("4.6", "1.4 (DRI2)"), as "%d.%d" reads it, the point
// right after the major: what a text lacks stays 0, and so does all of it for a null text. A
// version with a number that does not fit, or whose packed value would not, reads as 0.0, so it
// loads no version group and the load returns 0, like a text with no version in it.
inline void read_version(const char *text, int &major, int &minor) {
    major = 0;
    minor = 0;
    if (!text)
        return;
    const Number first = read_number(text, major);
    const Number second =
        first == Number::read && *text == '.' ? read_number(++text, minor) : Number::absent;
    const long long packed = static_cast<long long>(major) * 10000 + minor;
    if (first == Number::too_large || second == Number::too_large || packed < INT_MIN ||
        packed > INT_MAX) {
        major = 0;
        minor = 0;
    }
}

// Sets the flag of every version group by whether major.minor reaches it.
inline void set_version_flags(const SlotTable &table, int major, int minor) {
    for (int g = 0; g < table.selection.version_count; ++g) {
        const Version &group = table.selection.versions[g];
        *table.flag(g, table.base) =
            major > group.major || (major == group.major && minor >= group.minor);
    }
}

inline void load_version_groups(const SlotTable &table, GlUserProcQuery query, void *user) {
    for (int g = 0; g < table.selection.version_count; ++g)
        table.load(g, query, user, table.base);
}

// Every extension flag 0, then 1 for each name marked that is an extension of the selection: a
// flag is 1 exactly when some name equals the extension's, byte for byte. One lookup a name keeps
// this near the cost of asking for the names, whatever the selection's size.
inline void clear_extension_flags(const SlotTable &table) {
    for (int e = 0; e < table.selection.extension_count; ++e)
        *table.flag(table.selection.version_count + e, table.base) = 0;
}

inline void mark_extension(const SlotTable &table, const char *name, size_t length) {
    const int extension = table.find(name, length);
    if (extension >= 0)
        *table.flag(table.selection.version_count + extension, table.base) = 1;
}

// Marks the words of an extension string: what blanks separate, and only blanks (a name beside a
// tab or a line break is part of a longer word). A null list has none.
inline void mark_extension_words(const SlotTable &table, const char *list) {
    for (const char *word = list; word && *word;) {
        const char *end = std::strchr(word, ' ');
        const size_t length = end ? static_cast<size_t>(end - word) : std::strlen(word);
        if (length > 0)
            mark_extension(table, word, length);
        word += end ? length + 1 : length;
    }
}

inline void load_extension_groups(const SlotTable &table, GlUserProcQuery query, void *user) {
    for (int e = 0; e < table.selection.extension_count; ++e)
        table.load(table.selection.version_count + e, query, user, table.base);
}

// The groups whose kind, under mask, is want, each loaded as load_group does: Vulkan loads by
// level (global, instance, device), into its process-wide slots or into a device's table.
struct KindTable {
    int (*kind)(int g);
    void (*load)(int g, GlUserProcQuery query, void *user, void *table);
};

inline void load_groups_of_kind(const SlotTable &table, const KindTable &kinds, int mask, int want,
                                GlUserProcQuery query, void *user, void *base) {
    for (int g = 0; g < table.selection.version_count + table.selection.extension_count; ++g)
        if ((kinds.kind(g) & mask) == want)
            kinds.load(g, query, user, base);
}

// The flags of the extension groups of that kind 0 (Vulkan's device extensions', for a device).
inline void clear_extension_flags_of_kind(const SlotTable &table, const KindTable &kinds, int mask,
                                          int want) {
    for (int e = 0; e < table.selection.extension_count; ++e)
        if ((kinds.kind(table.selection.version_count + e) & mask) == want)
            *table.flag(table.selection.version_count + e, table.base) = 0;
}

// Every flag 0, for a load that could not ask its API anything.
inline void clear_flags(const SlotTable &table) {
    for (int g = 0; g < table.selection.version_count + table.selection.extension_count; ++g)
        *table.flag(g, table.base) = 0;
}

} // namespace glload
