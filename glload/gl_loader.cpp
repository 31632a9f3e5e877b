// The loader core: the bootstrap, version and extension detection, and the order of a load.
// It is the same for every selection: which groups exist, their flags, their loaders and the
// lookup of extension names come from the selection it is built with (gl_selection.h), defined
// by the generated slot table.

#include <glload/gl_loader.h>
#include "gl_selection.h"

#include "gl_heap.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace glload {
Heap heap = {malloc, free};
} // namespace glload

namespace {

using glload::heap;
using glload::selection;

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

// gl_load hands its one-argument query through the user pointer.
GlProc GLLOAD_CALL gl_call_user_query(const char *name, void *user) {
    return (*static_cast<const GlProcQuery *>(user))(name);
}

// major * 10000 + minor, wrapping as 32-bit arithmetic does instead of overflowing.
int pack_version(int major, int minor) {
    const uint32_t packed = static_cast<uint32_t>(major) * 10000u + static_cast<uint32_t>(minor);
    return static_cast<int32_t>(packed);
}

// One number as "%d" reads it at text (blanks, a sign, digits), into value, and text moved past
// it. A number too large for an int, whose reading the C library leaves undefined, is no number.
enum class Number { absent, read, too_large };
Number read_number(const char *&text, int &value) {
    char *end = nullptr;
    const long long wide = strtoll(text, &end, 10); // LLONG_MAX or LLONG_MIN beyond its range
    if (end == text)
        return Number::absent;
    text = end;
    if (wide < INT_MIN || wide > INT_MAX)
        return Number::too_large;
    value = static_cast<int>(wide);
    return Number::read;
}

// "major.minor" as "%d.%d" reads it, the point right after the major: what the text lacks stays
// 0. A version with a number that does not fit reads as 0.0, so it loads no version group and
// the load returns 0, like a text with no version in it.
void read_version(const char *text, int &major, int &minor) {
    major = 0;
    minor = 0;
    const Number first = read_number(text, major);
    const Number second =
        first == Number::read && *text == '.' ? read_number(++text, minor) : Number::absent;
    if (first == Number::too_large || second == Number::too_large) {
        major = 0;
        minor = 0;
    }
}

int *extension_flag(int extension) {
    return glload::group_flag(selection.version_count + extension);
}

// Every extension flag 0, then 1 for each of the context's names that is an extension of the
// selection: a flag is 1 exactly when some name equals the extension's, byte for byte. One
// lookup a name keeps this near the cost of asking for the names, whatever the selection's size.
void clear_extension_flags() {
    for (int e = 0; e < selection.extension_count; ++e)
        *extension_flag(e) = 0;
}
void mark_extension(const char *name, size_t length) {
    const int extension = glload::find_extension(name, length);
    if (extension >= 0)
        *extension_flag(extension) = 1;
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
    clear_extension_flags();
    for (GLuint i = 0; i < count; ++i) {
        const char *name = reinterpret_cast<const char *>(get_name(extension_names, i));
        names[i] = nullptr; // a null name, like a failed copy, leaves the entry empty
        if (!name)
            continue;
        const size_t length = strlen(name);
        names[i] = static_cast<char *>(heap.allocate(length + 1));
        if (names[i]) {
            memcpy(names[i], name, length + 1);
            mark_extension(names[i], length);
        }
    }

    for (GLuint i = 0; i < count; ++i)
        heap.release(names[i]);
    heap.release(names);
    return 1;
}

// Reads the single extension string of a pre-3.0 context: its words are what blanks separate,
// and only blanks (a name beside a tab or a line break is part of a longer word).
int detect_extensions_string(void) {
    if (!gl_slot_glGetString)
        return 0;
    const char *list = reinterpret_cast<const char *>(gl_slot_glGetString(extension_names));
    clear_extension_flags();
    for (const char *word = list; word && *word;) {
        const char *end = strchr(word, ' ');
        const size_t length = end ? static_cast<size_t>(end - word) : strlen(word);
        if (length > 0)
            mark_extension(word, length);
        word += end ? length + 1 : length;
    }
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
    int major = 0;
    int minor = 0;
    read_version(text, major, minor);

    for (int g = 0; g < selection.version_count; ++g) {
        const glload::Version &group = selection.versions[g];
        *glload::group_flag(g) =
            major > group.major || (major == group.major && minor >= group.minor);
    }
    return pack_version(major, minor);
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
    for (int g = 0; g < selection.version_count; ++g)
        glload::load_group(g, query, user);
    if (!selection.get_string_i && lists_extensions_by_index(version))
        own_get_string_i = reinterpret_cast<glload::GetStringi>(query("glGetStringi", user));

    if (!gl_detect_extensions(version))
        return 0;
    for (int e = 0; e < selection.extension_count; ++e)
        glload::load_group(selection.version_count + e, query, user);
    return version;
}

int GLLOAD_CALL gl_load(GlProcQuery query) {
    if (!query)
        return gl_load_user(nullptr, nullptr);
    return gl_load_user(gl_call_user_query, &query);
}

} // extern "C"
