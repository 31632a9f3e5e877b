#!/usr/bin/env python3
"""glload's headers in one translation unit with the system's GL headers, compiled only.

    check_headers.py --compiler CC --std c99|c11|c++17 --include DIR [--windows]

glload's header takes the place of the system GL headers: after one of them it stops with one
#error that names it, and one included after it adds nothing, so the code compiles cleanly
(warnings are errors). GLFW's header, which includes GL/gl.h unless told otherwise, is one such
case in either order. gl.h gives the usual names; gl_loader.h alone gives none. Code written for
the system headers compiles unchanged with gl.h in their place, before or after GLFW's header.

With --windows, CC is a Windows compiler (mingw-w64), and that code compiles with gl.h in every
order with <windows.h> and GLFW's header, each of which defines APIENTRY where it is not yet
defined, or, <windows.h>, in any case; a callback declared APIENTRY must have the slots' calling
convention, which on 32-bit x86 is __stdcall.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

# Each set as a program includes it; the #error must name the first, which it meets first.
SYSTEM_HEADERS = [["GL/gl.h"], ["GL/gl.h", "GL/glext.h"], ["GL/glcorearb.h"],
                  ["GLES2/gl2.h", "GLES2/gl2ext.h"], ["GLES3/gl32.h", "GLES2/gl2ext.h"]]
GLLOAD_HEADERS = ["glload/gl_loader.h", "glload/gl.h"]

# Uses types, an enum value and a slot, and the usual name where gl.h gives it.
USE_SLOTS = """
void clear(GLbitfield mask);
void clear(GLbitfield mask) {
    if (gl_slot_glClear)
        gl_slot_glClear(mask | GL_COLOR_BUFFER_BIT);
}
"""
USE_USUAL_NAMES = """
void clear_again(void);
void clear_again(void) {
    GlProc_glClear *slot = &glClear; /* the usual name is the slot itself */
    if (*slot)
        glClear(GL_COLOR_BUFFER_BIT);
}
"""

# Code written for the system headers and gridlet's selection (OpenGL 3.3 and three extensions),
# with the names they give beside the usual command names.
SYSTEM_STYLE = """
#if !defined(GL_VERSION_1_0) || GL_VERSION_1_0 != 1 || !defined(GL_VERSION_3_3) || \\
    GL_VERSION_3_3 != 1 || !defined(GL_KHR_debug) || GL_KHR_debug != 1 || !defined(GL_ARB_robustness)
#error "the selection's versions and extensions are not defined as 1"
#endif
#if defined(GL_VERSION_4_0) || defined(GL_ES_VERSION_2_0) || defined(GL_ARB_direct_state_access)
#error "a version or an extension the selection lacks is defined"
#endif

static int messages;
static void APIENTRY on_message(GLenum source, GLenum type, GLuint id, GLenum severity,
                                GLsizei length, const GLchar *message, const void *user) {
    (void)source; (void)type; (void)id; (void)severity; (void)length; (void)message; (void)user;
    ++messages;
}

typedef void (APIENTRYP app_hook)(void);
GLAPI app_hook app_hooks[2];
void GLAPIENTRY app_draw(PFNGLDEBUGMESSAGECALLBACKPROC set_callback);
void GLAPIENTRY app_draw(PFNGLDEBUGMESSAGECALLBACKPROC set_callback) {
    PFNGLCLEARPROC clear = glClear;
    GLDEBUGPROC callback = on_message;
    void (GLAPIENTRYP draw)(GLenum, GLsizei, GLenum, const void *, GLint) = glDrawElementsBaseVertex;
#ifdef GL_VERSION_3_2
    draw(GL_TRIANGLES, 3, GL_UNSIGNED_INT, 0, 0);
#endif
#ifdef GL_KHR_debug
    set_callback(callback, 0);
    glDebugMessageCallback(on_message, 0);
#endif
    if (clear)
        clear(GL_COLOR_BUFFER_BIT);
}
"""
GLFW = "#define GLFW_INCLUDE_NONE\n#include <GLFW/glfw3.h>\n"
WINDOWS = "#include <windows.h>\n"
GL_H = "#include <glload/gl.h>\n"


def windows_cases():
    """Every order of gl.h with <windows.h> and GLFW's header but GLFW's before <windows.h>,
    whose APIENTRY <windows.h> then defines again differently: that order is GLFW's to avoid."""
    orders = [[WINDOWS, GL_H], [GL_H, WINDOWS], [GLFW, GL_H], [GL_H, GLFW], [WINDOWS, GLFW, GL_H],
              [WINDOWS, GL_H, GLFW], [GL_H, WINDOWS, GLFW], [GL_H, GLFW, WINDOWS]]
    for order in orders:
        name = " then ".join(h.splitlines()[-1].split()[-1] for h in order)
        yield (name, "".join(order) + SYSTEM_STYLE, None)


def cases():
    """(name, source, expected): expected is None for a clean compile, else the header the one
    #error must name."""
    for glload in GLLOAD_HEADERS:
        use = USE_SLOTS + (USE_USUAL_NAMES if glload == "glload/gl.h" else "")
        for system in SYSTEM_HEADERS:
            includes = "".join(f"#include <{h}>\n" for h in system)
            names = " and ".join(system)
            yield (f"{names} before {glload}", f"{includes}#include <{glload}>\n{use}", system[0])
            yield (f"{glload} before {names}", f"#include <{glload}>\n{includes}{use}", None)
        yield (f"GLFW's default header before {glload}",
               f"#include <GLFW/glfw3.h>\n#include <{glload}>\n{use}", "GL/gl.h")
        yield (f"{glload} before GLFW's default header",
               f"#include <{glload}>\n#include <GLFW/glfw3.h>\n{use}"
               "void show(GLFWwindow *w);\nvoid show(GLFWwindow *w) { glfwShowWindow(w); }\n", None)
    for order in [[GL_H], [GL_H, GLFW], [GLFW, GL_H]]:
        name = " then ".join(h.splitlines()[-1].split()[-1] for h in order)
        yield (f"code for the system headers with {name}", "".join(order) + SYSTEM_STYLE, None)
    # gl_loader.h alone leaves the usual names free for the program's own use.
    yield ("gl_loader.h defines no usual name",
           "#include <glload/gl_loader.h>\nint glClear(int x);\nint glClear(int x) { return x; }\n",
           None)


def compile_case(compiler, std, includes, source, work, warnings=("-Wall", "-Wextra", "-Wpedantic", "-Werror")):
    suffix = ".cpp" if std.startswith("c++") else ".c"
    path = os.path.join(work, "case" + suffix)
    with open(path, "w", encoding="utf-8") as f:
        f.write(source)
    flags = [f"-I{i}" for i in includes]
    return subprocess.run([compiler, f"-std={std}", "-fsyntax-only", *warnings, *flags, path],
                          capture_output=True, text=True)


def redefinitions(compiler, std, includes, source, work):
    """The macros the compiler finds defined twice, differently, but those <windows.h> redefines
    on its own: a redefinition inside <windows.h>, a system header, shows only with
    -Wsystem-headers, which is too noisy with the other warnings."""
    def found(text):
        done = compile_case(compiler, std, includes, text, work, ["-Wsystem-headers"])
        return [l for l in done.stderr.splitlines() if "redefined" in l]
    alone = set(found(WINDOWS))
    return [l for l in found(source) if l not in alone]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--compiler", required=True)
    ap.add_argument("--std", required=True)
    ap.add_argument("--include", required=True)
    ap.add_argument("--windows", action="store_true")
    args = ap.parse_args()

    failures = 0
    passed = 0
    with tempfile.TemporaryDirectory() as work:
        includes = [args.include]
        if args.windows:
            # GLFW's public header, alone: the rest of the system's include folder is Linux's.
            os.makedirs(os.path.join(work, "glfw", "GLFW"))
            os.symlink("/usr/include/GLFW/glfw3.h", os.path.join(work, "glfw", "GLFW", "glfw3.h"))
            includes.append(os.path.join(work, "glfw"))
        for name, source, expected in (windows_cases() if args.windows else cases()):
            done = compile_case(args.compiler, args.std, includes, source, work)
            errors = [l for l in done.stderr.splitlines()
                      if re.match(r"\S+:\d+:(\d+:)? (fatal )?error: ", l)]
            # GCC writes "error: #error text", clang "error: text".
            directives = [l for l in errors if "glload/gl_loader.h must come before" in l]
            if expected is None:
                ok = done.returncode == 0 and not done.stderr
                why = "does not compile cleanly"
                if ok and args.windows:
                    again = redefinitions(args.compiler, args.std, includes, source, work)
                    ok = not again
                    why = "redefines a macro: " + "; ".join(again)
            else:
                ok = (done.returncode != 0 and len(directives) == 1 and errors[0] == directives[0]
                      and f"must come before {expected} or replace it" in directives[0])
                why = f"does not stop with one #error naming {expected} first"
            if ok:
                passed += 1
            else:
                failures += 1
                print(f"FAIL [{args.std}] {name}: {why}\n{done.stderr[:3000]}")
    print(f"{passed} cases as expected, {failures} not")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
