/*
 * Asks glload's WGL loader whether the driver can make a context from an attribute list, and
 * returns null without trying when it cannot.
 */
#include "wgl_core_context.h"

#include <glload/wgl.h>

namespace gridlet::test {

HGLRC create_core_3_3_context(HDC dc, WglQuery query, bool *offered) {
    *offered =
        wgl_load(dc, query) && wgl_has_ARB_create_context && wgl_has_ARB_create_context_profile;
    if (!*offered)
        return nullptr;
    const int attributes[] = {WGL_CONTEXT_MAJOR_VERSION_ARB,
                              3,
                              WGL_CONTEXT_MINOR_VERSION_ARB,
                              3,
                              WGL_CONTEXT_PROFILE_MASK_ARB,
                              WGL_CONTEXT_CORE_PROFILE_BIT_ARB,
                              0};
    // A null from here comes with *offered true, which tells a failed creation from a missing
    // extension.
    return wglCreateContextAttribsARB(dc, nullptr, attributes);
}

} // namespace gridlet::test
