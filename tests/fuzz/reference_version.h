// A reading of a GL_VERSION text kept apart from the loader's own, for the fuzz targets to
// compare against: the ES prefixes, then "major.minor" as the C library's "%d.%d" reads it,
// where a number too large for an int, or a packed version beyond one, leaves the version unread.
#pragma once

#include <glload/gl_loader.h>

#include <cstdint>
#include <cstring>

namespace gridlet::fuzz {

struct ReferenceVersion {
    int major = 0; // what the text lacks stays 0
    int minor = 0;
};

// Past "OpenGL ES-CM ", "OpenGL ES-CL " or "OpenGL ES "; the text itself otherwise.
inline const char *skip_es_prefix(const char *text) {
    static const char kEs[] = "OpenGL ES";
    const size_t es = sizeof kEs - 1;
    if (std::strncmp(text, kEs, es) != 0)
        return text;
    const char *rest = text + es;
    if (rest[0] == ' ')
        return rest + 1;
    if (rest[0] == '-' && rest[1] == 'C' && (rest[2] == 'M' || rest[2] == 'L') && rest[3] == ' ')
        return rest + 4;
    return text;
}

inline bool is_c_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One "%d" conversion at *p: blanks, an optional sign, then at least one digit.
enum class Read { absent, number, too_large };
inline Read read_int(const char *&p, int &out) {
    while (is_c_space(*p))
        ++p;
    const char *q = p;
    const bool negative = *q == '-';
    if (*q == '+' || *q == '-')
        ++q;
    if (*q < '0' || *q > '9')
        return Read::absent;
    while (*q == '0')
        ++q;
    int64_t value = 0;
    int significant = 0;
    for (; *q >= '0' && *q <= '9'; ++q, ++significant)
        if (significant < 11)
            value = value * 10 + (*q - '0');
    p = q;
    if (negative)
        value = -value;
    if (significant > 10 || value < INT32_MIN || value > INT32_MAX)
        return Read::too_large;
    out = static_cast<int>(value);
    return Read::number;
}

// A number that does not fit an int makes the whole version unreadable, read as 0.0.
inline ReferenceVersion read_reference_version(const char *text) {
    ReferenceVersion v;
    const char *p = skip_es_prefix(text);
    const Read major = read_int(p, v.major);
    Read minor = Read::absent;
    if (major == Read::number && *p == '.') {
        ++p;
        minor = read_int(p, v.minor);
    }
    if (major == Read::too_large || minor == Read::too_large)
        return ReferenceVersion{};
    // So does a version whose packed value, major * 10000 + minor, does not fit one.
    const int64_t packed = static_cast<int64_t>(v.major) * 10000 + v.minor;
    if (packed < INT32_MIN || packed > INT32_MAX)
        return ReferenceVersion{};
    return v;
}

// major * 10000 + minor in 32-bit two's complement.
inline int32_t reference_packed(const ReferenceVersion &v) {
    const int64_t wide = static_cast<int64_t>(v.major) * 10000 + v.minor;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(wide)));
}

// Whether a context of version v reaches major.minor.
inline bool reaches(const ReferenceVersion &v, int major, int minor) {
    return v.major > major || (v.major == major && v.minor >= minor);
}

// The twelve feature flags with the version each stands for, listed here rather than taken
// from the loader's group table.
struct FeatureFlag {
    int major;
    int minor;
    int *flag;
};
inline const FeatureFlag kFeatureFlags[] = {
    {1, 0, &gl_has_1_0}, {1, 1, &gl_has_1_1}, {1, 2, &gl_has_1_2}, {1, 3, &gl_has_1_3},
    {1, 4, &gl_has_1_4}, {1, 5, &gl_has_1_5}, {2, 0, &gl_has_2_0}, {2, 1, &gl_has_2_1},
    {3, 0, &gl_has_3_0}, {3, 1, &gl_has_3_1}, {3, 2, &gl_has_3_2}, {3, 3, &gl_has_3_3},
};

} // namespace gridlet::fuzz
