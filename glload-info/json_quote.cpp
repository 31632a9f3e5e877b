#include "json_quote.h"

#include <cstdio>

namespace glload_info {

namespace {

// The length of the well-formed UTF-8 sequence of more than one byte at p, or 0: no overlong
// form, no surrogate, nothing beyond U+10FFFF.
int utf8_sequence(const unsigned char *p) {
    const unsigned char c = p[0];
    int length;
    unsigned char low = 0x80, high = 0xBF; // the bounds of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0)
            low = 0xA0;
        else if (c == 0xED)
            high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0)
            low = 0x90;
        else if (c == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (p[1] < low || p[1] > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    return length;
}

} // namespace

std::string json_quote(const char *text) {
    if (!text)
        return "null";
    std::string out = "\"";
    for (const char *p = text; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c >= 0x80) {
                // The NUL that ends text stops a sequence's check at its first missing byte.
                if (const int length = utf8_sequence(reinterpret_cast<const unsigned char *>(p))) {
                    out.append(p, static_cast<size_t>(length));
                    p += length - 1;
                    break;
                }
            }
            if (c < 0x20 || c >= 0x7F) {
                char escaped[7];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
    return out;
}

} // namespace glload_info
