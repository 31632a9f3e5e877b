// Inside the library: how the WGL query resolves one name, with the two lookups it combines
// handed in, so that tests can stand in for a driver's answers.
#pragma once

#include <glload/gl_loader.h>

#include <windows.h>

namespace glload::wgl {

using GetProcAddressFunction = PROC(WINAPI *)(LPCSTR name);

// What wgl_get_proc_address answers for name; where that is no address, what opengl32 exports.
GlProc resolve(const char *name, GetProcAddressFunction wgl_get_proc_address, HMODULE opengl32);

} // namespace glload::wgl
