#!/usr/bin/env python3
"""Checks that every slot of a selection has the type of its command's prototype in the system's
own GL headers, Khronos's headers as the distribution ships them, and that every pointer type
PFNGL...PROC of glload/gl.h is its slot's type and the type of that name in those headers.

    check_slot_types.py --cxx CXX --include DIR --witness GL/glcorearb.h [--witness ...]

DIR is the selection's include directory (DIR/glload/gl_loader.h). The two sides cannot meet in
one translation unit, so each is compiled into a program that prints, for every command, the
mangled name of its type (typeid, which names the canonical type: every typedef resolved, so a
GLenum that is not an unsigned int or a GLsizeiptr of the wrong width shows). The lists must
agree, and every command of the selection must have a prototype among the witnesses. The pointer
types are compared the same way where a witness defines one (GL/gl.h has none for OpenGL 1.0 and
1.1), and each is asserted at compile time to be its slot's type.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

SYSTEM_INCLUDE = "/usr/include"


def selection_commands(include):
    with open(os.path.join(include, "glload", "gl_loader.h"), encoding="utf-8") as f:
        return re.findall(r"^GLLOAD_API extern GlProc_(\w+) gl_slot_\1;$", f.read(), re.M)


def witness_commands(headers):
    names = set()
    for header in headers:
        with open(os.path.join(SYSTEM_INCLUDE, header), encoding="utf-8") as f:
            text = f.read()
        names.update(re.findall(r"\b(?:GLAPI|GL_APICALL)\b[^;(]*?\b(gl[A-Z0-9]\w*)\s*\(", text))
    return names


def witness_pointer_types(headers, cxx):
    """The pointer types the witnesses define, as the preprocessor leaves them: some stand in a
    block that another witness's definitions skip."""
    source = "".join(f"#include <{h}>\n" for h in headers)
    done = subprocess.run([cxx, "-E", "-x", "c++", "-"], input=source, capture_output=True, text=True,
                          check=True)
    return set(re.findall(r"\b(PFNGL\w+PROC)\b", done.stdout))


def pointer_type(command):
    return "PFN" + command.upper() + "PROC"


def program(directory, name, prologue, lines, cxx, flags):
    source = os.path.join(directory, name + ".cpp")
    with open(source, "w", encoding="utf-8") as f:
        f.write(prologue + "\n#include <cstdio>\n#include <typeinfo>\n\nint main() {\n")
        f.writelines(f'    std::printf("%s %s\\n", "{c}", typeid({expr}).name());\n' for c, expr in lines)
        f.write("}\n")
    binary = os.path.join(directory, name)
    build = subprocess.run([cxx, "-std=c++17", *flags, source, "-o", binary],
                           capture_output=True, text=True)
    if build.returncode != 0:
        sys.exit(f"FAIL: {name}.cpp does not compile:\n{build.stderr[:4000]}")
    out = subprocess.run([binary], capture_output=True, text=True, check=True).stdout
    return dict(line.split(" ", 1) for line in out.splitlines())


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--cxx", required=True)
    ap.add_argument("--include", required=True)
    ap.add_argument("--witness", action="append", required=True)
    args = ap.parse_args()

    commands = selection_commands(args.include)
    if not commands:
        sys.exit("FAIL: no slots found in the selection's gl_loader.h")
    declared = witness_commands(args.witness)
    missing = [c for c in commands if c not in declared]
    covered = [c for c in commands if c in declared]

    pointers = witness_pointer_types(args.witness, args.cxx)
    with_pointer = [c for c in commands if pointer_type(c) in pointers]

    with tempfile.TemporaryDirectory() as work:
        # gl.h's pointer types are the slots' own, or this does not compile.
        same = "#include <type_traits>\n" + "".join(
            f"static_assert(std::is_same<{pointer_type(c)}, GlProc_{c}>::value, \"{c}\");\n"
            for c in commands)
        ours = program(work, "selection", "#include <glload/gl.h>\n" + same,
                       [(c, f"gl_slot_{c}") for c in commands] +
                       [(pointer_type(c), pointer_type(c)) for c in with_pointer],
                       args.cxx, ["-I", args.include])
        witness_prologue = "#define GL_GLEXT_PROTOTYPES 1\n" + "".join(
            f"#include <{h}>\n" for h in args.witness)
        theirs = program(work, "witness", witness_prologue,
                         [(c, f"decltype(&{c})") for c in covered] +
                         [(pointer_type(c), pointer_type(c)) for c in with_pointer], args.cxx, [])

    wrong = [f"{c}: slot {ours[c]}, prototype {theirs[c]}" for c in covered if ours[c] != theirs[c]]
    wrong_pointers = [f"{p}: glload's {ours[p]}, the witness's {theirs[p]}"
                      for p in map(pointer_type, with_pointer) if ours[p] != theirs[p]]
    for line in wrong + wrong_pointers:
        print("FAIL: " + line)
    if missing:
        print(f"FAIL: no prototype in {', '.join(args.witness)} for: {', '.join(missing)}")
    print(f"{len(covered) - len(wrong)} of {len(commands)} slot types match their prototypes; "
          f"{len(commands)} pointer types are their slots' types, "
          f"{len(with_pointer) - len(wrong_pointers)} of them match the witness's")
    return 1 if wrong or wrong_pointers or missing else 0


if __name__ == "__main__":
    sys.exit(main())
