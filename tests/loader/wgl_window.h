// A plain Win32 window with a WGL context current on it, and what that context reports of
// itself, read through opengl32.dll and WGL directly rather than through the loader.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace gridlet::test {

using AnyProc = void (*)(void);

enum class ContextKind {
    pixel_format, // wglCreateContext: what the pixel format gives
    core_3_3,     // wglCreateContextAttribsARB: OpenGL 3.3, core profile
};

// The context kind cannot be made: the driver lacks the WGL extension it needs.
struct Unsupported : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ContextReport {
    std::string version_text;            // glGetString(GL_VERSION)
    int major = 0;                       // GL_MAJOR_VERSION from 3.0 on; before, from the text
    int minor = 0;                       // likewise
    bool core_profile = false;           // GL_CONTEXT_PROFILE_MASK holds the core bit
    std::vector<std::string> extensions; // by index from 3.0 on, else the words of GL_EXTENSIONS
};

class WglWindow {
  public:
    // A 64 x 64 window with a double-buffered RGBA pixel format and a context of the kind
    // current on it; the core_3_3 kind's is made through glload's WGL loader, with query.
    // Throws Unsupported, or std::runtime_error naming the step that failed.
    WglWindow(ContextKind kind, void (*(*query)(const char *name))(void));
    ~WglWindow();
    WglWindow(const WglWindow &) = delete;
    WglWindow &operator=(const WglWindow &) = delete;

    ContextReport report() const;

  private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

// What opengl32.dll exports under name, or null.
AnyProc opengl32_export(const char *name);
// The driver's address for name in the current context: wglGetProcAddress's answer unless it is
// none (null, or 1, 2, 3 or -1 from some drivers), then opengl32.dll's export, or null.
AnyProc driver_address(const char *name);
// Whether this process runs under Wine.
bool running_under_wine();

} // namespace gridlet::test
