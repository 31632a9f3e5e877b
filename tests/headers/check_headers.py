#!/usr/bin/env python3
"""glload's headers in one translation unit with the system's GL headers, compiled only.

    check_headers.py --compiler CC --std c99|c11|c++17 --include DIR

glload's header takes the place of the system GL headers: after one of them it stops with one
#error that names it, and one included after it adds nothing, so the code compiles cleanly
(warnings are errors). GLFW's header, which includes GL/gl.h unless told otherwise, is one such
case in either order. gl.h gives the usual names; gl_loader.h alone gives none.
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
    # gl_loader.h alone leaves the usual names free for the program's own use.
    yield ("gl_loader.h defines no usual name",
           "#include <glload/gl_loader.h>\nint glClear(int x);\nint glClear(int x) { return x; }\n",
           None)


def compile_case(compiler, std, include, source, work):
    suffix = ".cpp" if std.startswith("c++") else ".c"
    path = os.path.join(work, "case" + suffix)
    with open(path, "w", encoding="utf-8") as f:
        f.write(source)
    return subprocess.run([compiler, f"-std={std}", "-fsyntax-only", "-Wall", "-Wextra", "-Wpedantic",
                           "-Werror", "-I", include, path], capture_output=True, text=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--compiler", required=True)
    ap.add_argument("--std", required=True)
    ap.add_argument("--include", required=True)
    args = ap.parse_args()

    failures = 0
    passed = 0
    with tempfile.TemporaryDirectory() as work:
        for name, source, expected in cases():
            done = compile_case(args.compiler, args.std, args.include, source, work)
            errors = [l for l in done.stderr.splitlines()
                      if re.match(r"\S+:\d+:(\d+:)? (fatal )?error: ", l)]
            # GCC writes "error: #error text", clang "error: text".
            directives = [l for l in errors if "glload/gl_loader.h must come before" in l]
            if expected is None:
                ok = done.returncode == 0 and not done.stderr
                why = "does not compile cleanly"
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
