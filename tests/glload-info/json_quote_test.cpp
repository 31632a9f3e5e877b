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
    // Well-formed UTF-8 passes through: two, three and four bytes.
    {"\xc2\xae \xc3\xa9", "\"\xc2\xae \xc3\xa9\""},
    {"\xe2\x80\xae\xf0\x9f\x98\x80", "\"\xe2\x80\xae\xf0\x9f\x98\x80\""},
    // Any other byte above 0x7F is its Latin-1 character: a stray continuation byte, a sequence
    // cut short (also by the end), an overlong form, a surrogate, beyond U+10FFFF.
    {"\xff", "\"\\u00ff\""},
    {"\x80"
     "a",
     "\"\\u0080a\""},
    {"\xc3", "\"\\u00c3\""},
    {"\xe2\x80x", "\"\\u00e2\\u0080x\""},
    {"\xc0\xaf", "\"\\u00c0\\u00af\""},
    {"\xed\xa0\x80", "\"\\u00ed\\u00a0\\u0080\""},
    {"\xf4\x90\x80\x80", "\"\\u00f4\\u0090\\u0080\\u0080\""},
};

TEST(JsonQuote, EscapesWhatJsonRequiresAndWhatIsNotUtf8) {
    for (const QuoteCase &c : quote_cases) {
        SCOPED_TRACE(c.literal);
        EXPECT_EQ(glload_info::json_quote(c.text), c.literal);
    }
}

} // namespace
