// JSON string literals for glload-info's --json output.
#ifndef GLLOAD_INFO_JSON_QUOTE_H
#define GLLOAD_INFO_JSON_QUOTE_H

#include <string>

namespace glload_info {

// Returns text as a JSON string literal, quotes included, or null for a null pointer. The result
// is plain ASCII: quote, backslash and control characters are escaped, and so is every byte
// from 0x7F up, as \u00XX. A driver's strings carry no promise of being UTF-8, so each byte is
// read as one Latin-1 character rather than risk writing invalid JSON.
std::string json_quote(const char *text);

} // namespace glload_info

#endif
