// The JSON string literals of glload-info's --json output.
#include "json_quote.h"

#include <gtest/gtest.h>

namespace {

struct QuoteCase {
    const char *text;
    const char *literal;
};

const QuoteCase quote_cases[] = {
    {nullptr, "null"},
    {"", "\"\""},
    {"4.5 (Core Profile) Mesa", "\"4.5 (Core Profile) Mesa\""},
    // Solidus and the other printable characters stand as they are.
    {"a/b~{}[]'", "\"a/b~{}[]'\""},
    {"say \"hi\"", "\"say \\\"hi\\\"\""},
    {"C:\\dir\\", "\"C:\\\\dir\\\\\""},
    {"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
    {"\x01x\x1f", "\"\\u0001x\\u001f\""},
    {"\x7f", "\"\\u007f\""},
    // Bytes above 0x7F are Latin-1 characters, so UTF-8 comes out as two.
    {"\xc3\xa9", "\"\\u00c3\\u00a9\""},
    {"\xff", "\"\\u00ff\""},
};

TEST(JsonQuote, WritesAnAsciiLiteral) {
    for (const QuoteCase &c : quote_cases) {
        SCOPED_TRACE(c.literal);
        EXPECT_EQ(glload_info::json_quote(c.text), c.literal);
    }
}

} // namespace
