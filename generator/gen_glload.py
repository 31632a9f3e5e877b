#!/usr/bin/env python3
"""Writes a glload loader for a selection of OpenGL, OpenGL ES or a window-system API (GLX, WGL,
EGL), or Vulkan's declarations, from the Khronos registry.

    gen_glload.py --api gl|gles2|glx|wgl|egl|vulkan --version M.m [--profile core|compatibility]
                  [--extensions GL_A,GL_B,...] [--add GROUP:COMMAND ...] [--checked]
                  [--current-context] [--on-demand] [--every-query]
                  [--core DIR] [--no-core-copy] --out DIR [--registry FILE] [--check]
    gen_glload.py --which NAME... [--registry FILE]
    gen_glload.py --scan PATH... --api gl|gles2|glx|wgl|egl|vulkan [--profile core|compatibility]
                  [--registry FILE]

DIR of --core is the loader's core: its manifest files.txt, the core's sources and the templates
of the generated files. Without --core it is the one that comes with the generator: glload/core
in the source tree, core/ beside generator/ in an installed package. The selection's folder
(--out) gets the filled templates and a copy of the core's files, and a C++ compiler needs
nothing else to build it; files.txt lists them all. With --no-core-copy it gets the filled
templates alone, and a build compiles the core's sources from the core's folder (with that
folder on the include path), as glload's own build and glload_add_loader do. What each API's
selection holds, as the manifest of the generator's own core lists it:

    {files}

A Vulkan selection's include/glload/vk_types.h holds the types, structures, enums, constants and
command pointer types (PFN_vkX) of its versions and extensions, in place of <vulkan/vulkan.h>,
with each platform's declarations behind the registry's macro for it (VK_USE_PLATFORM_XLIB_KHR).

The registry is the API's own: gl.xml (gl, gles2), glx.xml, wgl.xml or egl.xml, by default
Debian's khronos-api's in /usr/share/khronos-api where it has that file, else the copy in
registry/ beside the generator's folder (byte for byte the same as Debian's; egl.xml is only
there); vk.xml, by default Debian's libvulkan-dev's in /usr/share/vulkan/registry.

Version groups are the registry's features of the API up to the version, in ascending order; a
core selection leaves out what the registry removes from the core profile. Extension groups
follow in the order given, each with what the registry requires for that API and profile; any
extension the registry offers for OpenGL will do in either profile. OpenGL defaults to the
compatibility profile; GLX has versions 1.0 to 1.4, EGL 1.0 to 1.5, WGL only its base, 1.0,
Vulkan 1.0 to the registry's highest. A Vulkan extension's block that asks for a version or
another extension counts where the selection has it. Each
--add loads one more command with a group of the selection
("GL_ARB_multisample:glSampleCoverage"). Arguments may come from a file named with @, any
number a line; # starts a comment line.

With --checked (OpenGL and OpenGL ES), a call through a command's name in a program that
includes <glload/gl.h> checks the slot first: a null one, one of the junk answers 1, 2, 3 or -1,
or one left by an earlier load for a group the last load did not run ends the program with one
line on standard error that says what the command comes with and what the context is.

With --current-context (OpenGL and OpenGL ES), the usual names of <glload/gl.h>, the commands'
and the flags' (glClear, gl_has_3_3), stand for the members of the table that
gl_make_context_current made current on the calling thread; the globals keep their gl_slot_ and
gl_has_ names in <glload/gl_loader.h>.

With --on-demand (OpenGL and OpenGL ES), a load reads the version and the extensions and keeps
the query, but resolves no other command: every slot and table member starts at a stub of its
command's own, which resolves it through the kept query at its first call, stores the answer and
calls it.

A load queries each name once: a name that an earlier group of the load also holds is not
queried again where that group ran. With --every-query it queries every group's every name, so
that a selection's sequence of queries stays the same whatever names its groups share.

With --check nothing is written: the program exits 1 and prints a diff when the files in --out
differ from what it would write, and 77 when the registry is absent. A bad selection or argument,
a registry that is not a well-formed one (registry.py says what that takes) or an unreadable core
is reported in one line on standard error with exit status 2; control characters in it are
shown escaped; so is a standard output that is closed, full or a broken pipe. Output is all or
nothing: after a failure, --out is as it was; one generator at a time writes an --out (a lock on
the folder), and SIGTERM, SIGINT and SIGHUP put back what was there and end the run with one
line. --out '' is refused. The files written
depend only on the selection, the core and the registry's content, which they record by its
SHA-256. A command name longer than 255 bytes, and more than 65535 commands, queries or
extensions, are beyond what glload's tables hold.

--which prints, for each command or enum, one line saying which versions and extensions bring
it, read from its API's registry (glX and GLX_ names: glx.xml; wgl, WGL_: wgl.xml; egl, EGL_:
egl.xml; others gl.xml, for OpenGL and OpenGL ES), or from --registry for every name; given
Vulkan's names alone (vkX, VkX, VK_X), the same from vk.xml for commands (with the level each is
loaded at), types, enum values and extensions. --scan reads the C and C++ sources named (files,
or folders searched for them) as a compiler does, skipping what #if 0 holds, finds the API's
names they use and prints the arguments of the selection that provides them all with the lowest
version, each name coming with that version or an extension the sources name; then, as comment
lines, the same for glload_add_loader and the names that no version or extension of the API
provides. A core scan of sources that need the compatibility profile proposes it, saying so on
standard error. A name --which does not know, a path that is not a regular file or folder, one
that cannot be read and a source larger than 16 MiB are one line on standard error and exit
status 2.
"""

import signal

# Until the generator catches them itself, the signals that end a run do so without a word: no
# traceback from an import cut short.
for _name in ("SIGTERM", "SIGINT", "SIGHUP"):
    if hasattr(signal, _name):
        signal.signal(getattr(signal, _name), signal.SIG_DFL)

import argparse  # noqa: E402 (after the lines above)
import gc  # noqa: E402
import os  # noqa: E402
import re  # noqa: E402
import sys  # noqa: E402
import unicodedata  # noqa: E402

# Run from an installed package, the generator must not write bytecode beside itself.
sys.dont_write_bytecode = True
# The registry's tree is large and lives until the end: the cycle collector would only walk it
# again and again.
gc.disable()

import output  # noqa: E402 (after the line above)
import selection  # noqa: E402
import writing  # noqa: E402
from apis import APIS, PROFILE_NAMES  # noqa: E402
from registry import GenError, Registry, read_regular_file  # noqa: E402

# The lookups' modules (providers, scan) are imported when asked for: by a lookup, and by a
# checked loader for its report's words (providers); the plain selections builds run need neither.

SKIP = 77  # the exit status CTest's SKIP_RETURN_CODE is set to
FAILURE = 2


MAX_ARGUMENT_FILE_BYTES = 1 << 20
MAX_ARGUMENT_FILE_DEPTH = 16


class Parser(argparse.ArgumentParser):
    def error(self, message):  # one line and status 2, like every other failure
        raise GenError(message)

    def _print_message(self, message, file=None):  # --help: standard output may fail too
        if message:
            writing.to_stdout(message)


def expand_argument_files(argv, open_files=()):
    """The arguments with each @FILE replaced by the words of the file's lines, but for comment
    lines (#); a file may name others. A file that is not a regular one is not read."""
    expanded = []
    for arg in argv:
        if not arg.startswith("@"):
            expanded.append(arg)
            continue
        path = arg[1:]
        if os.path.realpath(path) in open_files:
            raise GenError(f"the argument file {path} names itself")
        if len(open_files) >= MAX_ARGUMENT_FILE_DEPTH:
            raise GenError(f"the argument file {path} is nested more than "
                           f"{MAX_ARGUMENT_FILE_DEPTH} argument files deep")
        try:
            text = read_regular_file(path, MAX_ARGUMENT_FILE_BYTES).decode("utf-8")
        except GenError as e:
            raise GenError(f"cannot read the argument file {path}: {e}") from None
        except UnicodeDecodeError:
            raise GenError(f"cannot read the argument file {path}: it is not UTF-8") from None
        words = [w for line in text.splitlines() if not line.lstrip().startswith("#")
                 for w in line.split()]
        expanded += expand_argument_files(words, open_files + (os.path.realpath(path),))
    return expanded


def one_line(text):
    """text with every character that would end or break a line of a terminal shown escaped."""
    return "".join(ch if unicodedata.category(ch) not in ("Cc", "Cf", "Zl", "Zp")
                   else ascii(ch)[1:-1] for ch in text)


def addition(text):
    group, _, command = text.partition(":")
    if not re.fullmatch(r"\d+\.\d+|[A-Z]+_\w+", group) or not re.fullmatch(r"\w+", command):
        raise argparse.ArgumentTypeError(f"takes GROUP:COMMAND, such as GL_KHR_debug:glGetPointerv, "
                                         f"not {text!r}")
    return group, command


def manifest_listing():
    """The help's list of each API's files, read from the default core's manifest."""
    core_folder = output.default_core()
    if core_folder is None:
        return "(the generator's own core is missing)"
    lines = []
    for api in sorted({a.section: a for a in APIS.values()}.values(), key=lambda a: a.section or ""):
        try:
            core = output.Core(core_folder, api.section)
        except GenError as e:
            return f"({e})"
        apis = ", ".join(n for n, a in APIS.items() if a.section == api.section)
        made = [m for _, m in core.templates]
        lines.append(f"{apis}: " + " ".join(made))
        if core.copied:
            lines.append("    core: " + " ".join(core.copied))
        if core.checked_templates:
            lines.append("    --checked: " + " ".join(m for _, m in core.checked_templates))
    return "\n    ".join(lines)


def parse_args(argv):
    ap = Parser(description=" ".join(__doc__.split("\n\n")[0].split()),
                epilog=__doc__.split("\n\n", 2)[2].replace("{files}", manifest_listing()),
                formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--api", choices=sorted(APIS),
                    help="OpenGL (gl), OpenGL ES 2.0 and later (gles2), a window-system API, or Vulkan")
    ap.add_argument("--version", dest="gl_version", metavar="M.m",
                    help="the highest version of the API the loader loads")
    ap.add_argument("--profile", choices=PROFILE_NAMES,
                    help="OpenGL only: core leaves out what the core profile removes; default "
                         "compatibility")
    ap.add_argument("--extensions", default="", metavar="GL_A,GL_B",
                    help="extensions to detect and load, comma-separated, in load order")
    ap.add_argument("--add", action="append", default=[], type=addition, metavar="GROUP:COMMAND",
                    help="one more command for a group of the selection to load; may be repeated")
    ap.add_argument("--checked", action="store_true",
                    help="calls through a command's name check its slot and end the program with "
                         "one line when it is null")
    ap.add_argument("--current-context", action="store_true",
                    help="the usual names of <glload/gl.h> stand for the members of the table "
                         "made current on the calling thread by gl_make_context_current")
    ap.add_argument("--on-demand", action="store_true",
                    help="a load reads the version and the extensions alone; each command is "
                         "resolved at its first call")
    ap.add_argument("--every-query", action="store_true",
                    help="a load queries each group's every name, one shared by groups once for "
                         "each (a fixed query sequence)")
    ap.add_argument("--core", metavar="DIR",
                    help="the loader's core: manifest, sources, templates; default: the generator's own")
    ap.add_argument("--no-core-copy", action="store_true",
                    help="write the generated files alone; a build compiles the core from its folder")
    ap.add_argument("--out", metavar="DIR", help="the folder the selection's loader is written to")
    ap.add_argument("--registry", metavar="FILE", help="the API's registry; the default is said below")
    ap.add_argument("--check", action="store_true",
                    help="compare the files in --out with what would be written, and write nothing")
    ap.add_argument("--which", nargs="+", metavar="NAME",
                    help="print what brings each command or enum, and write nothing")
    ap.add_argument("--scan", nargs="+", metavar="PATH",
                    help="print the smallest selection of --api for the names these C and C++ "
                         "sources use, and write nothing")
    args = ap.parse_args(expand_argument_files(argv))
    if args.which or args.scan:
        return lookup_args(args)
    missing = [f"--{a}" for a in ("api", "version", "out")
               if getattr(args, "gl_version" if a == "version" else a) is None]
    if missing:
        listed = ", ".join(missing[:-1]) + " and " + missing[-1] if len(missing) > 1 else missing[0]
        raise GenError(f"{listed} {'are' if len(missing) > 1 else 'is'} needed")
    for option in ("core", "out"):
        if getattr(args, option) == "":
            raise GenError(f"--{option} must name a folder, not ''")
    if not re.fullmatch(r"\d+\.\d+", args.gl_version):
        raise GenError(f"--version must be M.m, not {args.gl_version!r}")
    args.api = APIS[args.api]
    if args.checked and args.api.section is not None:
        raise GenError("--checked applies to --api gl and gles2")
    if args.current_context and args.api.section is not None:
        raise GenError("--current-context applies to --api gl and gles2")
    if args.on_demand and args.api.section is not None:
        raise GenError("--on-demand applies to --api gl and gles2")
    if args.registry is None:
        args.registry = args.api.default_registry
    if args.core is None:
        args.core = output.default_core()
        if args.core is None:
            raise GenError("the generator's own core is missing: --core is needed")
    return args


def lookup_args(args):
    """--which and --scan: they read a registry and write nothing."""
    mode = "--which" if args.which else "--scan"
    allowed = {"--which": {"registry"}, "--scan": {"registry", "api", "profile"}}[mode]
    defaults = {"gl_version": None, "profile": None, "extensions": "", "add": [], "checked": False,
                "current_context": False, "on_demand": False, "every_query": False,
                "core": None, "no_core_copy": False, "out": None, "check": False, "api": None,
                "which" if mode == "--scan" else "scan": None}
    extra = [f"--{'version' if k == 'gl_version' else k.replace('_', '-')}" for k, v in defaults.items()
             if getattr(args, k) != v and k not in allowed]
    if extra:
        raise GenError(f"{extra[0]} has no use with {mode}")
    return args


def main(argv=None):
    writing.catch_signals()
    try:
        return run(sys.argv[1:] if argv is None else argv)
    except writing.Interrupted as e:
        done = "after writing every file" if e.written else "nothing was written"
        writing.to_stderr(f"gen_glload.py: stopped by {e.name}; {done}")
        return writing.end_by(e)


def run(argv):
    args = None
    try:
        args = parse_args(argv)
        if args.check and not os.path.exists(args.registry):
            writing.to_stderr(one_line(f"gen_glload.py: registry {args.registry} not found"))
            return SKIP
        if args.which or args.scan:
            import lookup

            if args.which:
                lines, unknown = lookup.which(args.which, args.registry)
            else:
                (lines, notice), unknown = lookup.propose(args.scan, args.api, args.profile,
                                                          args.registry), None
                if notice:
                    writing.to_stderr(one_line(f"gen_glload.py: {notice}"))
            if lines:
                writing.to_stdout("".join(one_line(line) + "\n" for line in lines))
            if unknown:
                raise GenError(unknown)
            return 0
        core = output.Core(args.core, args.api.section)
        extensions = [e.strip() for e in args.extensions.split(",") if e.strip()]
        if args.api.name == "vulkan":
            import vk_selection
            from vk_registry import VkRegistry

            reg = VkRegistry(args.registry, args.api)
            sel = vk_selection.compute(reg, args.api, args.gl_version, args.profile, extensions,
                                       args.add)
            import vk_loader

            files = output.generate(reg, sel, core, common={**vk_selection.values(reg, sel),
                                                            **vk_loader.values(reg, sel)})
        else:
            reg = Registry(args.registry, args.api)
            sel = selection.compute(reg, args.api, args.gl_version, args.profile, extensions, args.add)
            files = output.generate(reg, sel, core, args.checked,
                                    current_context=args.current_context,
                                    on_demand=args.on_demand, every_query=args.every_query)
        copies = []  # where an earlier writing may have left copies of the core's files
        if os.path.realpath(args.out) != os.path.realpath(args.core):
            if args.no_core_copy:
                copies = core.copied
            else:
                for relative in core.copied:
                    files[relative] = core.read(relative)
        if args.check:
            return output.check(args.out, files, output.generated_line(reg, core), copies)
        with writing.locked(args.out), writing.signals_held():
            output.write_all(args.out, files, output.generated_line(reg, core), copies)
        return 0
    except GenError as e:
        writing.to_stderr(one_line(f"gen_glload.py: {e}"))
        return FAILURE
    except OSError as e:
        where = e.filename or (args.out if args else "")
        writing.to_stderr(one_line(f"gen_glload.py: cannot write {where}: {e.strerror}"))
        return FAILURE


if __name__ == "__main__":
    sys.exit(main())
