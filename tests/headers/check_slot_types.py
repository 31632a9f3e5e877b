#!/usr/bin/env python3
"""Checks that every slot of a selection has the type of its command's prototype in the
system's own headers: Khronos's GL/glext.h, GLES2/gl2ext.h, GL/glxext.h, EGL/eglext.h or
GL/wglext.h as the distribution (or mingw-w64) ships them, with the headers they need.

    check_slot_types.py --cxx CXX --nm NM --api gl|glx|egl|wgl --include DIR [--include DIR]
                        [--prologue TEXT] --witness HEADER [--witness ...]

DIR is a selection's include directory (DIR/glload/gl_loader.h, DIR/glload/glx_loader.h, ...);
a window-system API's needs its OpenGL selection's too. The two sides cannot meet in one
translation unit, so each is compiled on its own into an object with one function a command
whose parameter has the command's type: the slot's type on glload's side, decltype of the
prototype on the other. The C++ names of those functions encode the canonical types (every
typedef resolved, so a GLenum that is not an unsigned int or a GLsizeiptr of the wrong width
shows), so the two objects' symbol lists must agree. Nothing is run, so a cross compiler serves
as well. Every command of the selection must have a prototype (or, as wglUseFontBitmaps in
<windows.h>, a macro standing for one) among the witnesses, and the pointer type
PFN<COMMAND>PROC of <glload/API.h> must be its slot's type, and the same as the witnesses' where
they name one.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile


def selection_commands(includes, api):
    for folder in includes:
        path = os.path.join(folder, "glload", f"{api}_loader.h")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                return re.findall(rf"^\w+ extern GlProc_(\w+) {api}_slot_\1;$", f.read(), re.M)
    sys.exit(f"FAIL: no glload/{api}_loader.h in {', '.join(includes)}")


def search_path(cxx):
    """The compiler's own include directories, where the witness headers are found."""
    done = subprocess.run([cxx, "-x", "c++", "-E", "-v", os.devnull], capture_output=True, text=True)
    lines = done.stderr.splitlines()
    start = lines.index("#include <...> search starts here:") + 1
    return [l.strip() for l in lines[start:lines.index("End of search list.")]]


def witness_text(cxx, headers):
    text = ""
    for header in headers:
        found = [os.path.join(d, header) for d in search_path(cxx) if os.path.exists(os.path.join(d, header))]
        if not found:
            sys.exit(f"FAIL: {cxx} finds no {header}")
        with open(found[0], encoding="utf-8", errors="replace") as f:
            text += f.read()
    return text


def preprocessed(args, source):
    done = subprocess.run([args.cxx, "-std=c++17", "-x", "c++", "-E", "-"], input=source,
                          capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"FAIL: the witnesses do not compile:\n{done.stderr[:4000]}")
    return done.stdout


def pointer_type(command):
    return f"PFN{command.upper()}PROC"


def symbols(work, name, prologue, lines, args):
    source = os.path.join(work, name + ".cpp")
    with open(source, "w", encoding="utf-8") as f:
        f.write(prologue + "\n")
        f.writelines(f"void type_of_{c}({t}) {{}}\n" for c, t in lines)
    obj = os.path.join(work, name + ".o")
    build = subprocess.run([args.cxx, "-std=c++17", "-c", *sum((["-I", d] for d in args.include), []),
                            source, "-o", obj], capture_output=True, text=True)
    if build.returncode != 0:
        sys.exit(f"FAIL: {name}.cpp does not compile:\n{build.stderr[:4000]}")
    listed = subprocess.run([args.nm, "--defined-only", obj], capture_output=True, text=True,
                            check=True).stdout
    result = {}  # command: the mangling of its parameter's type
    for symbol in re.findall(r"\s(_*Z\d+type_of_\w+)$", listed, re.M):
        number = re.match(r"_*Z(\d+)", symbol)
        length = int(number.group(1))  # of "type_of_<command>"
        name = symbol[number.end():number.end() + length]
        result[name[len("type_of_"):]] = symbol[number.end() + length:]
    return result


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--cxx", required=True)
    ap.add_argument("--nm", required=True)
    ap.add_argument("--api", required=True)
    ap.add_argument("--include", action="append", required=True)
    ap.add_argument("--prologue", default="")
    ap.add_argument("--witness", action="append", required=True)
    args = ap.parse_args()

    commands = selection_commands(args.include, args.api)
    if not commands:
        sys.exit(f"FAIL: no slots found in the selection's {args.api}_loader.h")
    text = witness_text(args.cxx, args.witness)
    known = {c for c in commands if re.search(rf"\b{c}\s*\(|#define\s+{c}\b", text)}
    witness = args.prologue + "\n" + "".join(f"#include <{h}>\n" for h in args.witness)
    # The witnesses' own pointer types, which <glload/API.h> must name alike for the same type:
    # those left once the preprocessor has taken what their #ifdefs leave out.
    seen = preprocessed(args, witness)
    pointers = [c for c in commands if re.search(rf"\b{pointer_type(c)}\b", seen)]
    missing = [c for c in commands if c not in known]
    covered = [c for c in commands if c in known]

    with tempfile.TemporaryDirectory() as work:
        ours = symbols(work, "selection", f"#include <glload/{args.api}_loader.h>",
                       [(c, f"GlProc_{c}") for c in covered], args)
        theirs = symbols(work, "witness", witness, [(c, f"decltype(&{c})") for c in covered], args)
        ours_pointers = symbols(work, "selection_pointers", f"#include <glload/{args.api}.h>",
                                [(c, pointer_type(c)) for c in commands], args)
        theirs_pointers = symbols(work, "witness_pointers", witness,
                                  [(c, pointer_type(c)) for c in pointers], args)

    wrong = [f"{c}: slot {ours.get(c)}, prototype {theirs.get(c)}" for c in covered
             if ours.get(c) is None or ours.get(c) != theirs.get(c)]
    wrong += [f"{pointer_type(c)}: {ours_pointers.get(c)}, its slot's {ours.get(c)}" for c in covered
              if ours_pointers.get(c) != ours.get(c)]
    wrong += [f"{pointer_type(c)}: glload's {ours_pointers.get(c)}, the system's "
              f"{theirs_pointers.get(c)}" for c in pointers
              if ours_pointers.get(c) is None or ours_pointers.get(c) != theirs_pointers.get(c)]
    for line in wrong:
        print("FAIL: " + line)
    if missing:
        print(f"FAIL: no prototype in {', '.join(args.witness)} for: {', '.join(missing)}")
    print(f"{len(covered)} slot types and {len(pointers)} pointer types checked against "
          f"{len(commands)} commands: {len(wrong)} differ")
    return 1 if wrong or missing else 0


if __name__ == "__main__":
    sys.exit(main())
