// The loader core: the bootstrap, version and extension detection, and the order of a load.
// It is the same for every selection: which groups exist, their flags, their loaders and the
// lookup of extension names come from the selection it is built with (gl_selection.h), defined
// by the generated slot table, and it walks them with the steps every API's core shares.

#include <glload/gl_loader.h>
#include "gl_selection.h"

#include "gl_heap.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace glload {
Heap heap = {malloc, free};
} // namespace glload

namespace {

using glload::heap;
using glload::selection;

constexpr glload::SlotTable table = {selection, glload::group_flag, glload::load_group,
                                     glload::find_extension};

// The core's own constants, so that it needs no enum value of the selection's.
constexpr GLenum version_text = 0x1F02;    // GL_VERSION
constexpr GLenum extension_names = 0x1F03; // GL_EXTENSIONS
constexpr GLenum extension_count = 0x821D; // GL_NUM_EXTENSIONS, OpenGL 3.0 and OpenGL ES 3.0

// More extensions than any context reports: drivers list a few hundred (Mesa's llvmpipe 302 in
// its 4.5 compatibility context), and the registry lists 844 for all of OpenGL's APIs together.
// A larger count is a broken or hostile context, refused before anything is allocated for it.
constexpr GLint most_extensions = 4096;

// Skipped before the numbers of an OpenGL ES version text; at most one can match.
const char *const gl_version_prefixes[] = {"OpenGL ES-CM ", "OpenGL ES-CL ", "OpenGL ES "};

// A selection without glGetStringi (one of a version before 3.0) still meets contexts of 3.0
// and later, whose extensions are listed by index; the core then queries it for itself.
glload::GetStringi own_get_string_i;

glload::GetStringi get_string_i() {
    return selection.get_string_i ? *selection.get_string_i : own_get_string_i;
}

bool lists_extensions_by_index(int packed_version) {
    return packed_version >= 30000;
}

// Asks for the extensions one by one and looks each up in the selection. The names are copied as
// they come: a name glGetStringi returns is the implementation's, and the loader keeps no pointer
// into the implementation's strings across further GL calls.
int detect_extensions_indexed(void) {
    const glload::GetStringi get_name = get_string_i();
    if (!get_name || !gl_slot_glGetIntegerv)
        return 0;
    GLint reported = 0;
    gl_slot_glGetIntegerv(extension_count, &reported);
    // A negative count is as unusable as none; taken as unsigned it would be billions of names.
    if (reported <= 0 || reported > most_extensions)
        return 0;
    const GLuint count = static_cast<GLuint>(reported);
    char **names = static_cast<char **>(heap.allocate(count * sizeof(char *)));
    if (!names)
        return 0;

    // From here on detection succeeds, so the flags may be written: each copy is looked up as it
    // is made, while its length is at hand.
    glload::clear_extension_flags(table);
    for (GLuint i = 0; i < count; ++i) {
        const char *name = reinterpret_cast<const char *>(get_name(extension_names, i));
        names[i] = nullptr; // a null name, like a failed copy, leaves the entry empty
        if (!name)
            continue;
        const size_t length = strlen(name);
        names[i] = static_cast<char *>(heap.allocate(length + 1));
        if (names[i]) {
            memcpy(names[i], name, length + 1);
            glload::mark_extension(table, names[i], length);
        }
    }

    for (GLuint i = 0; i < count; ++i)
        heap.release(names[i]);
    heap.release(names);
    return 1;
}

// Reads the single extension string of a pre-3.0 context.
int detect_extensions_string(void) {
    if (!gl_slot_glGetString)
        return 0;
    const char *list = reinterpret_cast<const char *>(gl_slot_glGetString(extension_names));
    glload::clear_extension_flags(table);
    glload::mark_extension_words(table, list);
    return 1;
}

} // namespace

extern "C" {

int GLLOAD_CALL gl_detect_version(void) {
    if (!gl_slot_glGetString)
        return 0;
    const char *text = reinterpret_cast<const char *>(gl_slot_glGetString(version_text));
    if (!text)
        return 0;
    for (const char *prefix : gl_version_prefixes) {
        const size_t length = strlen(prefix);
        if (strncmp(text, prefix, length) == 0) {
            text += length;
            break;
        }
    }
    int major;
    int minor;
    glload::read_version(text, major, minor);
    glload::set_version_flags(table, major, minor);
    return glload::pack_version(major, minor);
}

int GLLOAD_CALL gl_detect_extensions(int packed_version) {
    return lists_extensions_by_index(packed_version) ? detect_extensions_indexed()
                                                     : detect_extensions_string();
}

int GLLOAD_CALL gl_load_user(GlUserProcQuery query, void *user) {
    if (!query) { // resolves nothing, like a query that answers null for every name
        gl_slot_glGetString = nullptr;
        return 0;
    }
    gl_slot_glGetString = reinterpret_cast<GlProc_glGetString>(query("glGetString", user));
    if (!gl_slot_glGetString || !gl_slot_glGetString(version_text))
        return 0;

    const int version = gl_detect_version();
    glload::load_version_groups(table, query, user);
    if (!selection.get_string_i && lists_extensions_by_index(version))
        own_get_string_i = reinterpret_cast<glload::GetStringi>(query("glGetStringi", user));

    if (!gl_detect_extensions(version))
        return 0;
    glload::load_extension_groups(table, query, user);
    return version;
}

int GLLOAD_CALL gl_load(GlProcQuery query) {
    if (!query)
        return gl_load_user(nullptr, nullptr);
    return gl_load_user(glload::call_proc_query, &query);
}

} // extern "C"
