// The loader core: the bootstrap, version and extension detection, and the order of a load.
// It is the same for every selection: which groups exist, their flags, their loaders and the
// lookup of extension names come from the selection it is built with (gl_selection.h), defined
// by the generated slot table, and it walks them with the steps every API's core shares.

#include <glload/gl_loader.h>
#include "gl_selection.h"

#include "gl_heap.h"

#include <glload/gl_introspect.h>

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif
#if defined(_MSC_VER) && defined(_M_IX86)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif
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

// What an on-demand load keeps for the globals' stubs.
struct Kept {
    GlUserProcQuery query;
    void *user;
    GlProcQuery proc_query;
};
Kept kept_for_globals;

// What a load fills: the globals, or a table of one's own, and the core's own calls in it.
struct Target {
    glload::SlotTable table;
    GlProc_glGetString &get_string;
    GlProc_glGetIntegerv &get_integerv;
    glload::GetStringi *get_string_i; // its slot of glGetStringi, or null
    glload::GetStringi &own_get_string_i;
    GlUserProcQuery &kept_query;
    void *&kept_user;
};

Target globals() {
    return {table,
            gl_slot_glGetString,
            gl_slot_glGetIntegerv,
            selection.get_string_i,
            own_get_string_i,
            kept_for_globals.query,
            kept_for_globals.user};
}

// A table's members are where gl_selection.h's table_flag and table_slot find them, which the
// struct's form makes so: int flags, then slots, of the sizes counted here, without padding.
constexpr size_t flags_size = GLLOAD_GROUP_COUNT * sizeof(int);
constexpr size_t first_slot =
    (flags_size + alignof(GlProc) - 1) / alignof(GlProc) * alignof(GlProc);
#if GLLOAD_ON_DEMAND
constexpr size_t kept_size = 3 * sizeof(GlProc); // what the struct keeps after its slots
#else
constexpr size_t kept_size = 0;
#endif
static_assert(sizeof(GlContext) == first_slot + GLLOAD_COMMAND_COUNT * sizeof(GlProc) + kept_size,
              "a GlContext is its flags, then its slots");

Target in_table(GlContext *context, glload::GetStringi &own, Kept &kept) {
    glload::SlotTable in = table;
    in.base = context;
    glload::GetStringi *get_string_i =
        selection.get_string_i_command < 0
            ? nullptr
            : static_cast<glload::GetStringi *>(
                  glload::table_slot(context, selection, selection.get_string_i_command));
#if GLLOAD_ON_DEMAND
    (void)kept;
    return {in,  context->glGetString, context->glGetIntegerv, get_string_i,
            own, context->kept_query,  context->kept_user};
#else
    return {in,       context->glGetString, context->glGetIntegerv, get_string_i, own, kept.query,
            kept.user};
#endif
}

glload::GetStringi get_string_i(const Target &target) {
    return target.get_string_i ? *target.get_string_i : target.own_get_string_i;
}

bool lists_extensions_by_index(int packed_version) {
    return packed_version >= 30000;
}

// Asks for the extensions one by one and looks each up in the selection. The names are copied as
// they come: a name glGetStringi returns is the implementation's, and the loader keeps no pointer
// into the implementation's strings across further GL calls.
int detect_extensions_indexed(const Target &target) {
    const glload::GetStringi get_name = get_string_i(target);
    if (!get_name || !target.get_integerv)
        return 0;
    GLint reported = 0;
    target.get_integerv(extension_count, &reported);
    // A negative count is as unusable as none; taken as unsigned it would be billions of names.
    if (reported <= 0 || reported > most_extensions)
        return 0;
    const GLuint count = static_cast<GLuint>(reported);
    char **names = static_cast<char **>(heap.allocate(count * sizeof(char *)));
    if (!names)
        return 0;

    // From here on detection succeeds, so the flags may be written: each copy is looked up as it
    // is made, while its length is at hand.
    glload::clear_extension_flags(target.table);
    for (GLuint i = 0; i < count; ++i) {
        const char *name = reinterpret_cast<const char *>(get_name(extension_names, i));
        names[i] = nullptr; // a null name, like a failed copy, leaves the entry empty
        if (!name)
            continue;
        const size_t length = strlen(name);
        names[i] = static_cast<char *>(heap.allocate(length + 1));
        if (names[i]) {
            memcpy(names[i], name, length + 1);
            glload::mark_extension(target.table, names[i], length);
        }
    }

    for (GLuint i = 0; i < count; ++i)
        heap.release(names[i]);
    heap.release(names);
    return 1;
}

// Reads the single extension string of a pre-3.0 context.
int detect_extensions_string(const Target &target) {
    if (!target.get_string)
        return 0;
    const char *list = reinterpret_cast<const char *>(target.get_string(extension_names));
    glload::clear_extension_flags(target.table);
    glload::mark_extension_words(target.table, list);
    return 1;
}

int detect_version(const Target &target) {
    if (!target.get_string)
        return 0;
    const char *text = reinterpret_cast<const char *>(target.get_string(version_text));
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
    glload::set_version_flags(target.table, major, minor);
    return glload::pack_version(major, minor);
}

int detect_extensions(const Target &target, int packed_version) {
    return lists_extensions_by_index(packed_version) ? detect_extensions_indexed(target)
                                                     : detect_extensions_string(target);
}

int load(const Target &target, GlUserProcQuery query, void *user) {
    if (!query) { // resolves nothing, like a query that answers null for every name
        target.get_string = nullptr;
        return 0;
    }
    target.get_string = reinterpret_cast<GlProc_glGetString>(query("glGetString", user));
    if (!target.get_string || !target.get_string(version_text))
        return 0;

    const int version = detect_version(target);
    if (GLLOAD_ON_DEMAND) {
        // Detection's own commands alone; every other slot stays at its stub.
        target.get_integerv = reinterpret_cast<GlProc_glGetIntegerv>(query("glGetIntegerv", user));
        if (target.get_string_i && lists_extensions_by_index(version))
            *target.get_string_i =
                reinterpret_cast<glload::GetStringi>(query("glGetStringi", user));
    } else {
        glload::load_version_groups(target.table, query, user);
    }
    if (!target.get_string_i && lists_extensions_by_index(version))
        target.own_get_string_i = reinterpret_cast<glload::GetStringi>(query("glGetStringi", user));

    if (!detect_extensions(target, version))
        return 0;
    if (!GLLOAD_ON_DEMAND)
        glload::load_extension_groups(target.table, query, user);
    return version;
}

// An on-demand load's first steps: every slot at its stub, the query kept for them.
void start_on_demand(const Target &target, GlUserProcQuery query, void *user) {
    glload::set_every_slot(target.table.base, true);
    target.kept_query = query;
    target.kept_user = user;
}

// What an on-demand load returns: its version; a load that failed takes its stubs back, so that,
// as after an eager load that fails, no slot calls a query that cannot answer.
int end_on_demand(const Target &target, int version) {
    if (GLLOAD_ON_DEMAND && !version)
        glload::set_every_slot(target.table.base, false);
    return version;
}

} // namespace

extern "C" {

int GLLOAD_CALL gl_detect_version(void) {
    return detect_version(globals());
}

int GLLOAD_CALL gl_detect_extensions(int packed_version) {
    return detect_extensions(globals(), packed_version);
}

int GLLOAD_CALL gl_load_user(GlUserProcQuery query, void *user) {
    if (GLLOAD_ON_DEMAND)
        start_on_demand(globals(), query, user);
    return end_on_demand(globals(), load(globals(), query, user));
}

int GLLOAD_CALL gl_load_context_user(GlContext *context, GlUserProcQuery query, void *user) {
    if (!context)
        return 0;
    memset(context, 0, sizeof *context);
    glload::GetStringi own = nullptr; // the table's own, as no other load reads it
    Kept kept = {};
    const Target target = in_table(context, own, kept);
    if (GLLOAD_ON_DEMAND)
        start_on_demand(target, query, user);
    return end_on_demand(target, load(target, query, user));
}

int GLLOAD_CALL gl_load_context(GlContext *context, GlProcQuery query) {
    if (!query)
        return gl_load_context_user(context, nullptr, nullptr);
#if GLLOAD_ON_DEMAND
    // The stubs call the query later: it is kept in the table, not on this stack.
    if (!context)
        return 0;
    memset(context, 0, sizeof *context);
    context->kept_proc_query = query;
    glload::GetStringi own = nullptr;
    Kept kept = {};
    const Target target = in_table(context, own, kept);
    start_on_demand(target, glload::call_proc_query, &context->kept_proc_query);
    return end_on_demand(target, load(target, glload::call_proc_query, &context->kept_proc_query));
#else
    return gl_load_context_user(context, glload::call_proc_query, &query);
#endif
}

#if defined(_MSC_VER) && defined(_M_IX86)
// A 32-bit build with MSVC's ABI over another C runtime (clang-cl over mingw-w64's) lacks what
// the compiler's thread-local variables need there (__tls_array): Win32's own slot instead,
// taken at the first use.
namespace {
volatile LONG current_table_index = -1; // TLS_OUT_OF_INDEXES until then

DWORD current_table_slot() {
    const LONG index = current_table_index;
    if (index != -1)
        return static_cast<DWORD>(index);
    const DWORD made = TlsAlloc();
    const LONG before =
        InterlockedCompareExchange(&current_table_index, static_cast<LONG>(made), -1);
    if (before == -1)
        return made;
    TlsFree(made); // another thread's came first
    return static_cast<DWORD>(before);
}
} // namespace

void GLLOAD_CALL gl_make_context_current(GlContext *context) {
    TlsSetValue(current_table_slot(), context);
}

GlContext *GLLOAD_CALL gl_current_context(void) {
    return static_cast<GlContext *>(TlsGetValue(current_table_slot()));
}
#else
namespace {
thread_local GlContext *current_table = nullptr; // constant-initialized: no runtime call
} // namespace

void GLLOAD_CALL gl_make_context_current(GlContext *context) {
    current_table = context;
}

GlContext *GLLOAD_CALL gl_current_context(void) {
    return current_table;
}
#endif

int GLLOAD_CALL gl_load(GlProcQuery query) {
    if (!query)
        return gl_load_user(nullptr, nullptr);
    if (GLLOAD_ON_DEMAND) { // kept for the stubs, which call it later
        kept_for_globals.proc_query = query;
        return gl_load_user(glload::call_proc_query, &kept_for_globals.proc_query);
    }
    return gl_load_user(glload::call_proc_query, &query);
}

} // extern "C"

namespace glload {

namespace {
// One first call resolves at a time. The compilers' own atomics: the standard library's, all
// noexcept, would have an MSVC-ABI build ask the C++ runtime's exception handling for them.
#if defined(_MSC_VER) && !defined(__clang__)
volatile long resolving = 0;
void start_resolving() {
    while (_InterlockedExchange(&resolving, 1) != 0) {
    }
}
void end_resolving() {
    _InterlockedExchange(&resolving, 0);
}
#else
bool resolving = false;
void start_resolving() {
    while (__atomic_test_and_set(&resolving, __ATOMIC_ACQUIRE)) {
    }
}
void end_resolving() {
    __atomic_clear(&resolving, __ATOMIC_RELEASE);
}
#endif
} // namespace

GlProc resolve_on_demand(int command, const char *name, void *global_slot, GlProc stub) {
    GlContext *const current = gl_current_context();
    void *slot = global_slot;
    GlUserProcQuery query = kept_for_globals.query;
    void *user = kept_for_globals.user;
#if GLLOAD_ON_DEMAND
    if (current) {
        slot = table_slot(current, selection, command);
        query = current->kept_query;
        user = current->kept_user;
    }
#else
    (void)current;
    (void)command;
#endif
    start_resolving();
    GlProc answer;
    memcpy(&answer, slot, sizeof answer);
    if (answer == stub) { // not yet resolved by another thread's first call
        answer = query ? query(name, user) : nullptr;
        memcpy(slot, &answer, sizeof answer);
    }
    end_resolving();
#if GLLOAD_CHECKED
    if (reinterpret_cast<size_t>(answer) + 1 <= 4)
        gl_not_loaded(command);
#endif
    return answer;
}

} // namespace glload
