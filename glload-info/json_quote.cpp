#include "json_quote.h"

#include <cstdio>

namespace glload_info {

std::string json_quote(const char *text) {
    if (!text)
        return "null";
    std::string out = "\"";
    for (const char *p = text; *p; ++p) {
        // Where char is signed, byte 0xE9 would otherwise widen to a negative value and print as
        // ffffffe9.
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
