// Fuzzes a whole gl_load_user on a scripted context, and checks the result, the feature and
// extension flags and a few slots against a model of the load kept here.
//
// Input: an 8-byte header, then the texts.
//   byte 0, answers that are null: bit 0 the bootstrap's "glGetString", bit 1 every later
//     "glGetString", bit 2 "glGetStringi", bit 3 "glGetIntegerv", bit 4 GL_VERSION on every
//     read, bit 5 GL_VERSION from its second read on, bit 6 GL_EXTENSIONS; bit 7 leaves the
//     extension count unwritten.
//   byte 1, state before the load: bits 0-2 the three extension flags; bit 3 and bit 4 leave
//     the fake's glGetStringi and glGetIntegerv in their slots (else null), as an earlier load
//     would; bit 5 reports the list's own size as the count; bit 6 loads through gl_load.
//   bytes 2-3, little-endian: the twelve feature flags before the load, bit i for the i-th.
//   bytes 4-7, little-endian: the reported extension count.
//   The rest, split on NUL: the version text, the extension string, then the entries that
//   glGetStringi answers by index ("\xff" alone answers null).
#include "fuzz_check.h"
#include <glload/gl_loader.h>
#include "reference_version.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using gridlet::fuzz::FeatureFlag;
using gridlet::fuzz::kFeatureFlags;

// The most extensions the loader accepts from a context; a larger count fails detection.
constexpr GLint kMostExtensions = 4096;

const char *const kExtensionNames[] = {"GL_ARB_multisample", "GL_ARB_robustness", "GL_KHR_debug"};
int *const kExtensionFlags[] = {&gl_has_ARB_multisample, &gl_has_ARB_robustness, &gl_has_KHR_debug};

// What the query answers for a command without a fake, and what such a slot held before the
// load. Neither is ever called.
const GlProc kAnswered = reinterpret_cast<GlProc>(uintptr_t{0x1000});
const GlProc kEarlier = reinterpret_cast<GlProc>(uintptr_t{0x2000});

struct Context {
    uint8_t nulls = 0;
    uint8_t before = 0;
    GLint reported = 0;
    std::unique_ptr<char[]> version;
    std::unique_ptr<char[]> extensions;
    std::vector<std::unique_ptr<char[]>> list; // null entries answer null

    int get_string_queries = 0;
    int version_reads = 0;
    int extension_reads = 0;

    bool null_for(int bit) const { return (nulls >> bit & 1) != 0; }
};

Context *context = nullptr;

const GLubyte *GLLOAD_APIENTRY fake_get_string(GLenum name) {
    if (name == GL_VERSION) {
        const bool first = context->version_reads++ == 0;
        if (context->null_for(4) || (context->null_for(5) && !first))
            return nullptr;
        return reinterpret_cast<const GLubyte *>(context->version.get());
    }
    check(name == GL_EXTENSIONS);
    ++context->extension_reads;
    return context->null_for(6) ? nullptr
                                : reinterpret_cast<const GLubyte *>(context->extensions.get());
}

const GLubyte *GLLOAD_APIENTRY fake_get_string_i(GLenum name, GLuint index) {
    check(name == GL_EXTENSIONS);
    // Only indices below the count that the context reported are asked for.
    check(context->reported > 0 && index < static_cast<GLuint>(context->reported));
    if (index >= context->list.size())
        return nullptr;
    return reinterpret_cast<const GLubyte *>(context->list[index].get());
}

void GLLOAD_APIENTRY fake_get_integer_v(GLenum name, GLint *data) {
    check(name == GL_NUM_EXTENSIONS && data != nullptr);
    if (!context->null_for(7))
        *data = context->reported;
}

GlProc query(const char *name, void *user) {
    check(name != nullptr && user == context);
    if (std::strcmp(name, "glGetString") == 0) {
        const bool bootstrap = context->get_string_queries++ == 0;
        if (context->null_for(bootstrap ? 0 : 1))
            return nullptr;
        return reinterpret_cast<GlProc>(fake_get_string);
    }
    if (std::strcmp(name, "glGetStringi") == 0)
        return context->null_for(2) ? nullptr : reinterpret_cast<GlProc>(fake_get_string_i);
    if (std::strcmp(name, "glGetIntegerv") == 0)
        return context->null_for(3) ? nullptr : reinterpret_cast<GlProc>(fake_get_integer_v);
    return kAnswered;
}

// The same for gl_load, which has no user pointer to hand through.
GlProc plain_query(const char *name) {
    return query(name, context);
}

// Whether name stands in list as one of its blank-separated words.
bool reference_word_in(const char *list, const char *name) {
    const std::string wanted = name;
    std::string word;
    for (const char *p = list;; ++p) {
        if (*p == ' ' || *p == '\0') {
            if (word == wanted)
                return true;
            word.clear();
            if (*p == '\0')
                return false;
        } else {
            word.push_back(*p);
        }
    }
}

uint32_t little_endian(const uint8_t *p, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | p[i];
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    constexpr size_t kHeader = 8;
    if (size < kHeader)
        return 0;
    Context ctx;
    ctx.nulls = data[0];
    ctx.before = data[1];
    const uint32_t features_before = little_endian(data + 2, 2);
    const int32_t raw_count = static_cast<int32_t>(little_endian(data + 4, 4));

    std::vector<std::string> pieces(1);
    for (size_t i = kHeader; i < size; ++i) {
        if (data[i] == 0)
            pieces.emplace_back();
        else
            pieces.back().push_back(static_cast<char>(data[i]));
    }
    ctx.version = copy_of(pieces[0]);
    ctx.extensions = copy_of(pieces.size() > 1 ? pieces[1] : std::string());
    for (size_t i = 2; i < pieces.size(); ++i)
        ctx.list.push_back(pieces[i] == "\xff" ? nullptr : copy_of(pieces[i]));
    if ((ctx.before & 0x20) != 0)
        ctx.reported = static_cast<GLint>(ctx.list.size());
    else
        ctx.reported = raw_count;
    context = &ctx;

    // The state an earlier load would have left.
    bool ext_before[3];
    for (int i = 0; i < 3; ++i) {
        ext_before[i] = (ctx.before >> i & 1) != 0;
        *kExtensionFlags[i] = ext_before[i];
    }
    for (size_t i = 0; i < 12; ++i)
        *kFeatureFlags[i].flag = static_cast<int>(features_before >> i & 1);
    const auto earlier_string_i = (ctx.before & 0x08) != 0 ? fake_get_string_i : nullptr;
    const auto earlier_integer_v = (ctx.before & 0x10) != 0 ? fake_get_integer_v : nullptr;
    gl_slot_glGetStringi = earlier_string_i;
    gl_slot_glGetIntegerv = earlier_integer_v;
    gl_slot_glGetString = reinterpret_cast<GlProc_glGetString>(kEarlier);
    gl_slot_glClear = reinterpret_cast<GlProc_glClear>(kEarlier);
    // One command of each extension group that no version group up to 3.3 loads.
    gl_slot_glSampleCoverageARB = reinterpret_cast<GlProc_glSampleCoverageARB>(kEarlier);
    gl_slot_glGetGraphicsResetStatusARB =
        reinterpret_cast<GlProc_glGetGraphicsResetStatusARB>(kEarlier);
    gl_slot_glDebugMessageCallback = reinterpret_cast<GlProc_glDebugMessageCallback>(kEarlier);

    const int result = (ctx.before & 0x40) != 0 ? gl_load(plain_query) : gl_load_user(query, &ctx);

    // The model of the same load.
    bool features[12];
    for (size_t i = 0; i < 12; ++i)
        features[i] = (features_before >> i & 1) != 0;
    const GlProc get_string = reinterpret_cast<GlProc>(fake_get_string);
    int expected_result = 0;
    bool ext[3] = {ext_before[0], ext_before[1], ext_before[2]};
    GlProc slot_get_string = nullptr;
    GlProc slot_string_i = reinterpret_cast<GlProc>(earlier_string_i);
    GlProc slot_integer_v = reinterpret_cast<GlProc>(earlier_integer_v);
    GlProc slot_clear = kEarlier;
    bool extension_groups_loaded = false;

    if (!ctx.null_for(0))
        slot_get_string = get_string;
    if (!ctx.null_for(0) && !ctx.null_for(4)) {
        // The second read of the text can be null; the flags then stay as they were.
        int version = 0;
        if (!ctx.null_for(5)) {
            const auto v = gridlet::fuzz::read_reference_version(ctx.version.get());
            version = gridlet::fuzz::reference_packed(v);
            for (size_t i = 0; i < 12; ++i)
                features[i] =
                    gridlet::fuzz::reaches(v, kFeatureFlags[i].major, kFeatureFlags[i].minor);
        }
        if (features[0]) {
            slot_get_string = ctx.null_for(1) ? nullptr : get_string;
            slot_integer_v =
                ctx.null_for(3) ? nullptr : reinterpret_cast<GlProc>(fake_get_integer_v);
            slot_clear = kAnswered;
        }
        if (features[8])
            slot_string_i = ctx.null_for(2) ? nullptr : reinterpret_cast<GlProc>(fake_get_string_i);

        bool detected = false;
        if (version >= 30000) {
            const GLint count = ctx.null_for(7) ? 0 : ctx.reported;
            detected = slot_string_i != nullptr && slot_integer_v != nullptr && count > 0 &&
                       count <= kMostExtensions;
            for (int n = 0; detected && n < 3; ++n) {
                ext[n] = false;
                for (GLint i = 0; i < count && static_cast<size_t>(i) < ctx.list.size(); ++i)
                    if (ctx.list[i] && std::strcmp(ctx.list[i].get(), kExtensionNames[n]) == 0)
                        ext[n] = true;
            }
        } else {
            detected = slot_get_string != nullptr;
            for (int n = 0; detected && n < 3; ++n)
                ext[n] =
                    !ctx.null_for(6) && reference_word_in(ctx.extensions.get(), kExtensionNames[n]);
        }
        if (detected) {
            expected_result = version;
            extension_groups_loaded = true;
        }
    }

    check(result == expected_result);
    for (size_t i = 0; i < 12; ++i)
        check(*kFeatureFlags[i].flag == (features[i] ? 1 : 0));
    for (int n = 0; n < 3; ++n)
        check(*kExtensionFlags[n] == (ext[n] ? 1 : 0));
    check(reinterpret_cast<GlProc>(gl_slot_glGetString) == slot_get_string);
    check(reinterpret_cast<GlProc>(gl_slot_glGetStringi) == slot_string_i);
    check(reinterpret_cast<GlProc>(gl_slot_glGetIntegerv) == slot_integer_v);
    check(reinterpret_cast<GlProc>(gl_slot_glClear) == slot_clear);
    const GlProc ext_slots[] = {reinterpret_cast<GlProc>(gl_slot_glSampleCoverageARB),
                                reinterpret_cast<GlProc>(gl_slot_glGetGraphicsResetStatusARB),
                                reinterpret_cast<GlProc>(gl_slot_glDebugMessageCallback)};
    for (int n = 0; n < 3; ++n)
        check(ext_slots[n] == (extension_groups_loaded && ext[n] ? kAnswered : kEarlier));
    check(ctx.version_reads <= 2 && ctx.extension_reads <= 1);
    context = nullptr;
    return 0;
}
