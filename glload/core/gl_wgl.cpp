// The procedure-address query for WGL contexts on Windows.

#include "gl_wgl.h"

#include <cstdint>

namespace glload::wgl {
namespace {

// Some drivers answer 1, 2, 3 or -1 instead of null for a name they do not have.
bool is_address(PROC proc) {
    switch (reinterpret_cast<intptr_t>(proc)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case -1:
        return false;
    default:
        return true;
    }
}

} // namespace

GlProc resolve(const char *name, GetProcAddressFunction wgl_get_proc_address, HMODULE opengl32) {
    if (wgl_get_proc_address) {
        const PROC proc = wgl_get_proc_address(name);
        if (is_address(proc))
            return reinterpret_cast<GlProc>(proc);
    }
    // wglGetProcAddress knows nothing of OpenGL 1.1; opengl32.dll exports those entry points.
    return opengl32 ? reinterpret_cast<GlProc>(GetProcAddress(opengl32, name)) : nullptr;
}

} // namespace glload::wgl

namespace {

// Loaded once and kept: the slots may point into it for as long as the process runs. Windows' own
// one-time initialisation, rather than function-local statics, whose guards need the C++ runtime
// in every program that links the library.
INIT_ONCE opengl32_once = INIT_ONCE_STATIC_INIT;
HMODULE opengl32;
glload::wgl::GetProcAddressFunction wgl_get_proc_address;

BOOL CALLBACK load_opengl32(PINIT_ONCE, PVOID, PVOID *) {
    opengl32 = LoadLibraryA("opengl32.dll");
    if (opengl32)
        wgl_get_proc_address = reinterpret_cast<glload::wgl::GetProcAddressFunction>(
            reinterpret_cast<GlProc>(GetProcAddress(opengl32, "wglGetProcAddress")));
    return TRUE;
}

} // namespace

extern "C" GlProc GLLOAD_CALL gl_wgl_get_proc_address(const char *name) {
    InitOnceExecuteOnce(&opengl32_once, load_opengl32, nullptr, nullptr);
    return glload::wgl::resolve(name, wgl_get_proc_address, opengl32);
}
