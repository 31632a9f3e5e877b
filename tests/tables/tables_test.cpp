// The loader's tables against the generator's, on a selection made to strain them
// (make_fixture.py): extension names of every length, names that hash alike, searches that wrap
// around the hash table's end, and a command name of 255 bytes.

#include <glload/gl_loader.h>
#include "gl_selection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cases.h"

namespace {

constexpr int extension_count = sizeof extension_names / sizeof extension_names[0];

TEST(ExtensionTable, FindsEveryExtensionAtItsNumber) {
    ASSERT_EQ(glload::selection.extension_count, extension_count);
    for (int e = 0; e < extension_count; ++e) {
        const char *name = extension_names[e];
        EXPECT_EQ(glload::find_extension(name, std::strlen(name)), e) << name;
    }
}

TEST(ExtensionTable, FindsNoOtherName) {
    for (const char *name : other_names)
        EXPECT_EQ(glload::find_extension(name, std::strlen(name)), -1) << '"' << name << '"';
}

TEST(ExtensionTable, ComparesTheLengthGivenAndNoMore) {
    // A name followed by more bytes is found by its own length, and not by the longer one.
    for (int e = 0; e < extension_count; ++e) {
        const std::string longer = std::string(extension_names[e]) + "_more";
        const size_t length = std::strlen(extension_names[e]);
        EXPECT_EQ(glload::find_extension(longer.c_str(), length), e) << longer;
        EXPECT_EQ(glload::find_extension(longer.c_str(), longer.size()), -1) << longer;
    }
}

// A context whose extension string lists every extension of the selection, each between names
// that are not, and which records the queries of a load.
std::string extension_string;
std::vector<std::string> queried;

const GLubyte *GLLOAD_APIENTRY get_string(GLenum name) {
    const char *text = name == GL_VERSION ? "1.1 fixture" : extension_string.c_str();
    return reinterpret_cast<const GLubyte *>(text);
}

GlProc GLLOAD_CALL query(const char *name, void *) {
    queried.emplace_back(name);
    return std::strcmp(name, "glGetString") == 0 ? reinterpret_cast<GlProc>(get_string) : nullptr;
}

TEST(ExtensionTable, DetectionSetsTheFlagsOfTheListedNamesAlone) {
    // Every other extension listed, so that both a set and a clear flag meet every kind of name.
    extension_string.clear();
    size_t other = 0;
    for (int e = 0; e < extension_count; e += 2) {
        extension_string += extension_names[e];
        extension_string += ' ';
        extension_string += other_names[other++ % (sizeof other_names / sizeof other_names[0])];
        extension_string += ' ';
    }
    queried.clear();
    EXPECT_EQ(gl_load_user(query, nullptr), 10001);
    for (int e = 0; e < extension_count; ++e)
        EXPECT_EQ(*glload::group_flag(glload::selection.version_count + e), e % 2 == 0)
            << extension_names[e];
}

TEST(NameTable, TheLongestCommandNameDecodesWhole) {
    // The last extension alone brings it: listed, its group asks for the name of 255 bytes.
    ASSERT_EQ(std::strlen(long_command), 255u);
    extension_string = extension_names[extension_count - 1];
    queried.clear();
    ASSERT_EQ(gl_load_user(query, nullptr), 10001);
    ASSERT_FALSE(queried.empty());
    EXPECT_EQ(queried.back(), long_command);
}

} // namespace
