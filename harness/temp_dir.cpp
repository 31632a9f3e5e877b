/*
 * Makes a uniquely named directory that lasts as long as its TempDir object, and moves whole files
 * to and from strings; a failed write throws, a failed read does not.
 */
#include "temp_dir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace gridlet::test {

TempDir::TempDir(const std::string &prefix) {
    const char *base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base && *base ? base : "/tmp") + "/gridlet-" + prefix + "-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable, NUL-terminated copy; pattern
    // stays intact for the error message.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data()))
        throw std::runtime_error("cannot make a directory like " + pattern + ": " +
                                 std::strerror(errno));
    path_ = buffer.data();
}

TempDir::~TempDir() {
    // With an error_code, a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::file(const std::string &name) const {
    return path_ + "/" + name;
}

// A file that cannot be opened reads as an empty string.
std::string read_file(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const std::string &path, const std::string &text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Also catches a failed open, since the stream stays failed.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace gridlet::test
