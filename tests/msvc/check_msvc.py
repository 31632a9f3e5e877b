#!/usr/bin/env python3
"""glload for MSVC, checked with clang-cl's MSVC targets against the mingw-w64 build beside it.

    check_msvc.py headers --clang-cl CL --nm NM --target TRIPLE --include DIR...
                          --language c|c++ [--gz] --library LIB.a... [--import-library LIB.dll.a]
                          [--header glload/NAME.h] [--gnu --system-include DIR...]
    check_msvc.py build --clang-cl CL --nm NM --target TRIPLE [--gz] --library LIB.a
                        --cmake CMAKE --generator G --tree DIR --out DIR
                        --lib LIB --rc RC --mt MT --system-include DIR...

headers: a program compiled as cl compiles it (MSVC's own dialect; with --gz, /Gz makes
__stdcall the default, as -mrtd does), for each form of the library, static and DLL. Its
callbacks are written with their conventions spelled out, so each of the interface's function
types must carry its own; it refers to every name the library defines, and each name it then
needs must be one the mingw-w64 library (or, for the DLL, its import library) defines: a function
declared without its convention would be asked for as _name@N on 32-bit x86. A header that
includes <windows.h> (the WGL loader's) is compiled with mingw-w64's in its place (--gnu), in
clang's GNU dialect, as the build below is.

build: the tree configured with clang-cl as its C and C++ compiler (and /Gz with --gz), and the
static library glload.lib built. mingw-w64's headers stand in for the C and C++ runtime's and the
Windows SDK's, which are not here; they parse only in clang's GNU dialect, so that dialect is
used. Every source of the library must be compiled with cl's /W4 and none of GCC's warning
switches; glload.lib must define exactly the names the mingw-w64 library defines and need no
part of the C++ runtime: no thread-safe static guards, exception handling or RTTI.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

# What MSVC's C++ runtime provides: C++ names (mangled, from '?'), guarded statics, exception
# handling, RTTI and pure virtual calls. Compared after the C prefix of 32-bit x86 is taken off.
CXX_RUNTIME = re.compile(r"^(\?|_Init_thread_|__CxxFrameHandler|_CxxThrowException|__std_"
                         r"|__RTDynamicCast|__RTtypeid|_purecall)")


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def c_prefix(target):
    """32-bit x86 gives every C name a leading underscore."""
    return "_" if target.startswith("i686") else ""


def symbols(nm, path, undefined=False):
    """{name: type letter} of a file's external symbols, defined ones or undefined ones."""
    which = "--undefined-only" if undefined else "--defined-only"
    run = subprocess.run([nm, "--extern-only", which, "-P", path], capture_output=True, text=True)
    if run.returncode != 0:
        fail(f"{nm} {path}: {run.stderr.strip()}")
    found = {}
    for line in run.stdout.splitlines():
        fields = line.split()
        # POSIX format: name type [value size]; archive members are "archive[member]:".
        if len(fields) >= 2 and len(fields[1]) == 1 and not fields[0].endswith(":"):
            found[fields[0]] = fields[1]
    return found


INTERFACE = re.compile(r"(gl|glx|wgl|egl)_")


def interface(nm, libraries, prefix):
    """The libraries' gl_ (and glx_, wgl_, egl_) names without the C prefix: (functions, data)."""
    functions, data = set(), set()
    for library in libraries:
        for name, kind in symbols(nm, library).items():
            if name.startswith(prefix) and INTERFACE.match(name[len(prefix):]):
                (functions if kind == "T" else data).add(name[len(prefix):])
    if "gl_load" not in functions or "gl_has_1_0" not in data:
        fail(f"{' '.join(libraries)} define no gl_load and gl_has_1_0; is glload among them?")
    return functions, data


def mingw_headers(args, prefix):
    """cl's switches for mingw-w64's headers in the place of MSVC's: they parse only in clang's
    GNU dialect, and want the architecture macro that mingw-w64's compiler predefines."""
    flags = ["/clang:-fno-ms-compatibility"]
    if prefix:
        flags.append("/D_X86_=1")
    for directory in args.system_include:
        flags += ["/imsvc", directory]
    return flags


def compile_with(args, source, obj, flags):
    command = [args.clang_cl, f"--target={args.target}", "/nologo", "/c", "/W4", "/WX"]
    command += ["/Gz"] if args.gz else []
    # After "--", a path that begins with '/' is a file, not one of cl's switches.
    command += flags + [f"/Fo{obj}", "--", source]
    run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode != 0:
        fail(f"{' '.join(command)}\n{run.stdout}{run.stderr}")


PROBE = """\
#include <%(header)s>

/* Each with the convention its type must carry, spelled out: C's for what glload calls back and
   for its own functions, GL's (__stdcall on 32-bit x86) for the entry points in the slots. */
static GlProc __cdecl query(const char *name) { (void)name; return 0; }
static GlProc __cdecl user_query(const char *name, void *user) { (void)name; (void)user; return 0; }
static void __cdecl group_loader(GlUserProcQuery q, void *user) { (void)q; (void)user; }
static void __stdcall clear(GLbitfield mask) { (void)mask; }
static void __stdcall on_message(GLenum source, GLenum type, GLuint id, GLenum severity,
    GLsizei length, const GLchar *message, const void *user)
{ (void)source; (void)type; (void)id; (void)severity; (void)length; (void)message; (void)user; }

GlProc volatile functions[%(function_count)d];
const void *volatile data[%(data_count)d];

void probe(void);
void probe(void) {
    GlProcQuery volatile q = query;
    GlUserProcQuery volatile uq = user_query;
    GlProc_glClear volatile c = clear;
    GLDEBUGPROC volatile d = on_message;
    GlGroup g;
    int (__cdecl *volatile load)(GlProcQuery) = gl_load;
    GlProc (__cdecl *volatile wgl)(const char *) = gl_wgl_get_proc_address;
    g.load = group_loader;
    (void)q; (void)uq; (void)c; (void)d; (void)g; (void)load; (void)wgl;
%(references)s
}
"""


def check_headers(args):
    prefix = c_prefix(args.target)
    functions, data = interface(args.nm, args.library, prefix)
    flags = ["/TC" if args.language == "c" else "/TP"] + [f"/I{d}" for d in args.include]
    if args.gnu:
        flags += mingw_headers(args, prefix)
    references = [f"    functions[{i}] = (GlProc){name};" for i, name in enumerate(sorted(functions))]
    references += [f"    data[{i}] = &{name};" for i, name in enumerate(sorted(data))]
    text = PROBE % {"header": args.header, "function_count": len(functions),
                    "data_count": len(data), "references": "\n".join(references)}
    forms = [("static", [], args.library)]
    if args.import_library:
        forms.append(("DLL", ["/DGLLOAD_SHARED"], [args.import_library]))
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "probe.c")
        with open(source, "w", encoding="utf-8") as f:
            f.write(text)
        for form, defines, libraries in forms:
            obj = os.path.join(work, f"probe-{form}.obj")
            compile_with(args, source, obj, flags + defines)
            needed = {n for n in symbols(args.nm, obj, undefined=True) if "gl_" in n}
            offered = {n for library in libraries for n in symbols(args.nm, library)}
            missing = sorted(needed - offered)
            names = " ".join(os.path.basename(library) for library in libraries)
            if missing:
                fail(f"{args.target} {args.language}{' /Gz' if args.gz else ''}, {form}: the "
                     f"program needs names {names} do not define: {' '.join(missing[:12])}")
            wanted = len(functions) + len(data)
            if len(needed) != wanted:
                fail(f"{form}: the program refers to {len(needed)} names, not the library's {wanted}")
            print(f"{form}: {wanted} names, each defined by {names}")


TOOLCHAIN = """\
# clang-cl for the MSVC target; only libraries are made, as no MSVC runtime is here to link with.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR {processor})
set(CMAKE_C_COMPILER {clang_cl})
set(CMAKE_CXX_COMPILER {clang_cl})
set(CMAKE_C_COMPILER_TARGET {target})
set(CMAKE_CXX_COMPILER_TARGET {target})
set(CMAKE_AR {lib})
set(CMAKE_RC_COMPILER {rc})
set(CMAKE_MT {mt})
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_C_FLAGS_INIT "{flags}")
set(CMAKE_CXX_FLAGS_INIT "{flags}")
"""


def check_build(args):
    prefix = c_prefix(args.target)
    functions, data = interface(args.nm, args.library, prefix)
    flags = mingw_headers(args, prefix) + (["/Gz"] if args.gz else [])
    out = args.out
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    toolchain = os.path.join(out, "clang-cl.cmake")
    with open(toolchain, "w", encoding="utf-8") as f:
        f.write(TOOLCHAIN.format(processor="X86" if prefix else "AMD64", clang_cl=args.clang_cl,
                                 target=args.target, lib=args.lib, rc=args.rc, mt=args.mt,
                                 flags=" ".join(flags)))
    build = os.path.join(out, "build")
    for step in ([args.cmake, "-S", args.tree, "-B", build, "-G", args.generator,
                  f"--toolchain={toolchain}"], [args.cmake, "--build", build, "--target", "glload"]):
        run = subprocess.run(step, capture_output=True, text=True)
        if run.returncode != 0:
            fail(f"{' '.join(step)}\n{run.stdout}{run.stderr}")

    # Each of the library's sources with cl's warning switch and none of GCC's.
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        commands = [c for c in json.load(f) if "/glload/" in c["file"].replace(os.sep, "/")]
    if not commands:
        fail("no compile command for glload's sources")
    for c in commands:
        words = c["command"].split()
        gcc = [w for w in words if w in ("-Wall", "-Wextra", "-Wpedantic")]
        if "/W4" not in words or gcc:
            fail(f"{c['file']} is compiled with {' '.join(gcc) or 'no /W4'}: {c['command']}")

    library = os.path.join(build, "glload", "glload.lib")
    defined = symbols(args.nm, library)
    names = {n[len(prefix):] for n in defined if n.startswith(prefix + "gl_")}
    if names != functions | data:
        fail(f"glload.lib and the mingw-w64 library differ in {sorted(names ^ (functions | data))[:12]}")
    needs = sorted(set(symbols(args.nm, library, undefined=True)) - set(defined))
    runtime = [n for n in needs if CXX_RUNTIME.match(n[len(prefix):] if n.startswith(prefix) else n)]
    if runtime:
        fail(f"glload.lib needs the C++ runtime: {' '.join(runtime)}")
    print(f"{len(commands)} sources with /W4; {len(names)} names as the mingw-w64 library's; "
          f"needed: {' '.join(needs)}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("what", choices=["headers", "build"])
    ap.add_argument("--clang-cl", required=True)
    ap.add_argument("--nm", required=True)
    ap.add_argument("--target", required=True)
    ap.add_argument("--gz", action="store_true", help="__stdcall by default, as cl /Gz")
    ap.add_argument("--library", required=True, action="append",
                    help="a mingw-w64 static library whose names the program may need")
    ap.add_argument("--include", action="append", default=[])
    ap.add_argument("--header", default="glload/gl_introspect.h")
    ap.add_argument("--gnu", action="store_true",
                    help="clang's GNU dialect, for mingw-w64's headers (--system-include)")
    ap.add_argument("--language", choices=["c", "c++"])
    ap.add_argument("--import-library")
    for tool in ("cmake", "generator", "tree", "out", "lib", "rc", "mt"):
        ap.add_argument(f"--{tool}")
    ap.add_argument("--system-include", action="append", default=[])
    args = ap.parse_args()
    if args.what == "headers":
        if not (args.include and args.language):
            ap.error("headers needs --include and --language")
        check_headers(args)
    else:
        needed = ("cmake", "generator", "tree", "out", "lib", "rc", "mt")
        if not all(getattr(args, n) for n in needed):
            ap.error("build needs " + ", ".join(f"--{n}" for n in needed))
        check_build(args)


if __name__ == "__main__":
    main()
