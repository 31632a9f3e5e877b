// JSON string literals for glload-info's --json output.
#ifndef GLLOAD_INFO_JSON_QUOTE_H
#define GLLOAD_INFO_JSON_QUOTE_H

#include <string>

namespace glload_info {

// Returns text as a JSON string literal, quotes included, or null for a null pointer. Quote,
// backslash and control characters (DEL too) are escaped, and well-formed UTF-8 passes through
// as it is. A driver's strings carry no promise of being UTF-8: a byte that is not part of a
// well-formed sequence is escaped as \u00XX, the Latin-1 character of that byte, so that the
// output is valid JSON whatever the driver says.
std::string json_quote(const char *text);

} // namespace glload_info

#endif
