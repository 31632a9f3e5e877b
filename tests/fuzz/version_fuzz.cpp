// Fuzzes version detection: the input, up to its first NUL, is the GL_VERSION text. The result
// and all twelve feature flags must match the reference reading.
#include "fuzz_check.h"
#include <glload/gl_loader.h>
#include "reference_version.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

const char *version_text = nullptr;

const GLubyte *GLLOAD_APIENTRY fake_get_string(GLenum name) {
    return name == GL_VERSION ? reinterpret_cast<const GLubyte *>(version_text) : nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace gridlet::fuzz;
    // Exactly sized, so that a read past the text's NUL is caught.
    const void *nul = std::memchr(data, 0, size);
    const size_t length =
        nul ? static_cast<size_t>(static_cast<const uint8_t *>(nul) - data) : size;
    auto text = std::make_unique<char[]>(length + 1);
    std::memcpy(text.get(), data, length);
    text[length] = '\0';
    version_text = text.get();
    gl_slot_glGetString = fake_get_string;

    // Neither 0 nor 1, so a flag the detection forgot to write shows.
    for (const FeatureFlag &f : kFeatureFlags)
        *f.flag = 2;

    const int packed = gl_detect_version();

    const ReferenceVersion expected = read_reference_version(text.get());
    check(packed == reference_packed(expected));
    for (const FeatureFlag &f : kFeatureFlags)
        check(*f.flag == (reaches(expected, f.major, f.minor) ? 1 : 0));
    version_text = nullptr;
    return 0;
}
