#!/usr/bin/env python3
"""Writes glload's generated code for a selection of OpenGL or OpenGL ES from the Khronos registry.

The program's own selection (the default) comes from gl_groups.txt beside this script and is
written into the repository: the GENERATED blocks of glload/include/glload/gl_loader.h and
gl_introspect.h, and the whole of glload/include/glload/gl.h, glload/gl_slots.cpp and
glload/gl_introspect.cpp.

    gen_glload.py [--registry gl.xml] [--check]

With --check nothing is written: the script exits 1 and prints a diff when the committed files
differ from what it would write, and 77 when the registry is absent.

Any other selection is computed from the registry and written, with a copy of the loader core,
into a directory of its own that a C++ compiler needs nothing else to build:

    gen_glload.py --api gl|gles2 --version M.m [--profile core|compatibility]
                  [--extensions GL_A,GL_B,...] --out DIR [--registry gl.xml]

    DIR/include/glload/gl_loader.h, gl.h, gl_introspect.h   the headers
    DIR/gl_loader.cpp gl_slots.cpp gl_introspect.cpp        the sources, their internal headers
    DIR/gl_wgl.cpp                                          and, for Windows, the WGL query

Version groups are the registry's features of the API up to the version, in ascending order; a
core selection leaves out what the registry removes from the core profile. Extension groups
follow in the order given, each with what the registry requires for that API. OpenGL defaults to
the compatibility profile. A bad selection or an unreadable registry is reported in one line on
standard error with exit status 2, and nothing is written.
"""

import argparse
import difflib
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The script's folder holds the program's list; the loader's sources are in glload/ beside that
# folder, in the tree (generator/) as in an installed package (generator/tools/).
HERE = os.path.dirname(os.path.abspath(__file__))
GROUPS_FILE = os.path.join(HERE, "gl_groups.txt")
SOURCE_DIR = os.path.join(os.path.dirname(HERE), "glload")
DEFAULT_REGISTRY = "/usr/share/khronos-api/gl.xml"
SKIP = 77  # the exit status CTest's SKIP_RETURN_CODE is set to
FAILURE = 2

# Files of a selection, relative to its directory. The core and its view of the selection are
# copied; the others are generated (the two headers with blocks from their templates).
LOADER_HEADER = "include/glload/gl_loader.h"
INTROSPECT_HEADER = "include/glload/gl_introspect.h"
NAMES_HEADER = "include/glload/gl.h"
SLOTS_SOURCE = "gl_slots.cpp"
INTROSPECT_SOURCE = "gl_introspect.cpp"
COPIED = ["gl_loader.cpp", "gl_selection.h", "gl_heap.h", "gl_wgl.cpp", "gl_wgl.h"]

# khrplatform's fixed-size types, spelled with the standard headers gl_loader.h includes.
KHRONOS_TYPES = {
    "khronos_int8_t": "int8_t",
    "khronos_uint8_t": "uint8_t",
    "khronos_int16_t": "int16_t",
    "khronos_uint16_t": "uint16_t",
    "khronos_int32_t": "int32_t",
    "khronos_float_t": "float",
    "khronos_intptr_t": "intptr_t",
    "khronos_ssize_t": "ptrdiff_t",
    "khronos_int64_t": "int64_t",
    "khronos_uint64_t": "uint64_t",
}

API_TITLES = {"gl": "OpenGL", "gles2": "OpenGL ES"}


class GenError(Exception):
    """A selection or registry the generator cannot work from; its text is the one-line message."""


class Group:
    def __init__(self, name, commands=()):
        self.name = name  # "1.0" or "GL_ARB_multisample"
        self.commands = sorted(set(commands))  # loaded in byte order

    @property
    def is_extension(self):
        return self.name.startswith("GL_")

    @property
    def version(self):
        return (0, 0) if self.is_extension else tuple(int(n) for n in self.name.split("."))

    @property
    def suffix(self):  # 1_0, ARB_multisample
        return self.name[3:] if self.is_extension else self.name.replace(".", "_")

    @property
    def flag(self):
        return "gl_has_" + self.suffix

    @property
    def loader(self):
        return "gl_load_group_" + self.suffix


class Selection:
    """Groups in load order, with what the registry filters need to know about them."""

    def __init__(self, api, profile, groups, summary, origin, removed=None):
        self.api = api
        self.profile = profile  # None: every profile's requirements, as the program's list has
        self.groups = groups
        self.summary = summary  # one line saying what the selection holds
        self.origin = origin  # where it came from: the list file or the generator's arguments
        # Names a core profile removes, each with the latest version that removes it.
        self.removed = removed or {}

    @property
    def commands(self):
        return sorted({c for g in self.groups for c in g.commands})


def read_groups(path):
    groups = []
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError as e:
        raise GenError(f"cannot read {path}: {e.strerror}") from None
    for number, raw in enumerate(lines, 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        m = re.fullmatch(r"\[(\d+\.\d+|GL_\w+)\]", line)
        if m:
            groups.append((m.group(1), []))
        elif re.fullmatch(r"gl\w+", line) and groups:
            groups[-1][1].append(line)
        else:
            raise GenError(f"{path}:{number}: expected [group] or a command name, got {line!r}")
    for name, commands in groups:
        if commands != sorted(commands) or len(set(commands)) != len(commands):
            raise GenError(f"{path}: group {name} is not in strict byte order")
    return [Group(name, commands) for name, commands in groups]


def program_selection():
    groups = read_groups(GROUPS_FILE)
    versions = [g.name for g in groups if not g.is_extension]
    extensions = [g.name for g in groups if g.is_extension]
    summary = f"OpenGL {versions[0]} to {versions[-1]} with {', '.join(extensions)}"
    return Selection("gl", None, groups, summary, "as generator/gl_groups.txt lists its groups")


def inner_text(elem, apientry="GLLOAD_APIENTRY"):
    """An element's text with <apientry/> spelled out and khrplatform types replaced."""
    parts = [elem.text or ""]
    for child in elem:
        parts.append(apientry if child.tag == "apientry" else (child.text or ""))
        parts.append(child.tail or "")
    text = "".join(parts)
    return re.sub(r"\bkhronos_\w+\b", lambda m: KHRONOS_TYPES[m.group(0)], text)


def version_key(number):
    return tuple(int(n) for n in number.split("."))


class Registry:
    def __init__(self, path):
        self.path = path
        try:
            with open(path, "rb") as f:
                data = f.read()
            root = ET.fromstring(data)
        except (OSError, ET.ParseError) as e:
            reason = e.strerror if isinstance(e, OSError) and e.strerror else str(e)
            raise GenError(f"cannot read the registry {path}: {reason}") from None
        if root.tag != "registry":
            raise GenError(f"cannot read the registry {path}: it is not an OpenGL registry")
        try:
            self._read(root)
        except (AttributeError, TypeError, KeyError) as e:  # an element or attribute missing
            raise GenError(f"cannot read the registry {path}: it is not an OpenGL registry "
                           f"({type(e).__name__}: {e})") from None
        self.sha256 = hashlib.sha256(data).hexdigest()
        self.md5 = hashlib.md5(data).hexdigest()

    def _read(self, root):
        comment = root.findtext("comment") or ""
        m = re.search(r"Copyright [^\n]*", comment)
        self.copyright = m.group(0).strip().rstrip(".") + "." if m else "The Khronos Group Inc."

        self.types = []  # (name, api, text) in registry order
        for t in root.find("types"):
            name = t.get("name") or (t.find("name").text if t.find("name") is not None else None)
            if name and name != "khrplatform":
                self.types.append((name, t.get("api"), inner_text(t)))
        self.enums = []  # (name, api, value) in registry order
        for block in root.findall("enums"):
            for e in block.findall("enum"):
                self.enums.append((e.get("name"), e.get("api"), e.get("value") + (e.get("type") or "")))
        self.commands = {}
        for c in root.find("commands"):
            proto = c.find("proto")
            name = proto.find("name").text
            ret = (proto.text or "") + "".join(
                ("" if ch.tag == "name" else ch.text or "") + (ch.tail or "") for ch in proto)
            params = [" ".join(inner_text(p).split()) for p in c.findall("param")]
            self.commands[name] = (" ".join(ret.split()), params,
                                   [t.text for t in c.iter("ptype")])
        self.features = {}  # api -> {number: element}
        for f in root.findall("feature"):
            self.features.setdefault(f.get("api"), {})[f.get("number")] = f
        self.extensions = {e.get("name"): e for e in root.find("extensions")}

    def describe(self):
        """Which registry this is: Debian's khronos-api release when the file is that package's
        own, unchanged; otherwise the file's SHA-256."""
        package = debian_release(self.path, self.md5)
        if package:
            return f"gl.xml of Debian's khronos-api {package}"
        return f"gl.xml with SHA-256 {self.sha256}"


def applies(elem, api, profile):
    """Whether a <require> or <remove> counts for the API and profile (None: every profile)."""
    if elem.get("api") not in (None, api):
        return False
    return profile is None or elem.get("profile") in (None, profile)


def registry_selection(reg, api, version, profile, extensions):
    """The groups of a selection computed from the registry; raises GenError for a bad one."""
    title = API_TITLES[api]
    features = reg.features.get(api, {})
    if version not in features:
        known = ", ".join(sorted(features, key=version_key))
        raise GenError(f"{title} has no version {version} in {reg.path} (it has {known})")
    if api == "gles2" and profile is not None:
        raise GenError("--profile applies to --api gl only")
    if api == "gl" and profile is None:
        profile = "compatibility"
    if profile == "core" and version_key(version) < (3, 2):
        raise GenError(f"the core profile starts with OpenGL 3.2, not {version}")

    numbers = sorted((n for n in features if version_key(n) <= version_key(version)), key=version_key)
    # What a core profile removes leaves the groups of its version and every earlier one; what a
    # later version requires again stays in that version's group.
    removed = {}  # command or enum name -> the latest version that removes it
    for n in numbers:
        for rem in features[n].findall("remove"):
            if applies(rem, api, profile):
                for item in rem:
                    removed[item.get("name")] = version_key(n)

    token = "glcore" if profile == "core" else api
    for i, name in enumerate(extensions):
        if name in extensions[:i]:
            raise GenError(f"{name} is given twice")
        ext = reg.extensions.get(name)
        if ext is None:
            raise GenError(f"{name} is not an extension in {reg.path}")
        if token not in ext.get("supported", "").split("|"):
            where = f"{title} core profile" if token == "glcore" else title
            raise GenError(f"{name} is not an extension of {where} in {reg.path} "
                           f"(it is for {ext.get('supported')})")

    profile_text = f" {profile} profile" if api == "gl" else ""
    summary = f"{title} {version}{profile_text}"
    summary += f" with {', '.join(extensions)}" if extensions else ", no extension"
    args = f"--api {api} --version {version}" + (f" --profile {profile}" if api == "gl" else "")
    if extensions:
        args += " --extensions " + ",".join(extensions)
    sel = Selection(api, profile, [], summary, "made by gen_glload.py " + args, removed)
    sel.groups = [Group(n) for n in numbers] + [Group(e) for e in extensions]
    for g in sel.groups:
        g.commands = sorted(set(group_requires(reg, sel, g, "command")))
    return sel


def debian_release(path, md5):
    """The khronos-api release that installed path, if the file is still as installed."""
    try:
        real = os.path.realpath(path)
        owner = subprocess.run(["dpkg-query", "-S", real], capture_output=True, text=True)
        if owner.returncode != 0 or not owner.stdout.startswith("khronos-api:"):
            return None
        sums = subprocess.run(["dpkg-query", "--control-path", "khronos-api", "md5sums"],
                              capture_output=True, text=True).stdout.strip()
        with open(sums, encoding="utf-8") as f:
            listed = {path: digest for digest, path in (line.split(None, 1) for line in f.read().splitlines() if line)}
        if listed.get(real.lstrip("/")) != md5:
            return None
        release = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "khronos-api"],
                                 capture_output=True, text=True)
        return release.stdout.strip() or None
    except OSError:
        return None


# ---- What a selection needs from the registry --------------------------------------------------

def group_requires(reg, sel, group, tag):
    """Names of the <tag> elements that the group's feature or extension requires, less what a
    core profile removes from a version group."""
    source = reg.extensions[group.name] if group.is_extension else reg.features[sel.api][group.name]
    names = [e.get("name") for req in source.findall("require") if applies(req, sel.api, sel.profile)
             for e in req.findall(tag)]
    if not group.is_extension:
        names = [n for n in names if n not in sel.removed or sel.removed[n] < group.version]
    return names


def required_enums(reg, sel):
    names = dict.fromkeys(n for g in sel.groups for n in group_requires(reg, sel, g, "enum"))
    values = {}
    for name, api, value in reg.enums:
        if api in (None, sel.api):
            values.setdefault(name, value)
    return [(n, values[n]) for n in names if n in values]


def required_types(reg, sel):
    wanted = set(t for g in sel.groups for t in group_requires(reg, sel, g, "type"))
    for c in sel.commands:
        wanted.update(reg.commands[c][2])
    texts = {n: t for n, api, t in reg.types if api in (None, sel.api)}
    pending = [t for t in wanted if t in texts]
    while pending:  # a type's definition may name other GL types
        for dep in re.findall(r"\bGL\w+\b", texts[pending.pop()]):
            if dep in texts and dep not in wanted:
                wanted.add(dep)
                pending.append(dep)
    return [t for n, api, t in reg.types if n in wanted and api in (None, sel.api)]


# ---- Writing the files -----------------------------------------------------------------------

def notes(reg, sel):
    """The lines every generated file begins with, without comment markers."""
    return [
        "Generated by gen_glload.py; do not edit.",
        f"Selection: {sel.summary},",
        f"  {sel.origin}.",
        f"Registry: {reg.describe()}.",
        "glload is under the zlib licence (LICENSE). Declarations and values derived from gl.xml: "
        f"Copyright {reg.copyright.removeprefix('Copyright ')} SPDX-License-Identifier: Apache-2.0.",
    ]


def c_comment(lines):
    return ["/*"] + [f" * {line}" for line in lines] + [" */"]


def cpp_comment(lines):
    return [f"// {line}" for line in lines]


def header_blocks(reg, sel):
    commands = sel.commands
    missing = [c for c in commands if c not in reg.commands]
    if missing:
        raise GenError("commands not in the registry: " + ", ".join(missing))
    if len(commands) > 0xFFFF:  # the command table indexes them with 16 bits
        raise GenError(f"{len(commands)} commands are more than one selection can hold")
    blocks = {"selection": c_comment(notes(reg, sel))}
    blocks["types"] = required_types(reg, sel)
    blocks["enums"] = [f"#define {n} {v}" for n, v in required_enums(reg, sel)]
    slots = ["/* Slot types, each the command's own signature. */"]
    for c in commands:
        ret, params, _ = reg.commands[c]
        slots.append(f"typedef {ret} (GLLOAD_APIENTRY *GlProc_{c})({', '.join(params) or 'void'});")
    slots += ["", "/* Feature flags, then extension flags. */"]
    slots += [f"GLLOAD_API extern int {g.flag};" for g in sel.groups]
    slots += ["", "/* Group loaders, each gated by its flag. */"]
    slots += [f"GLLOAD_API void {g.loader}(GlUserProcQuery query, void *user);" for g in sel.groups]
    slots += ["", "/* The slots. */"]
    slots += [f"GLLOAD_API extern GlProc_{c} gl_slot_{c};" for c in commands]
    blocks["slots"] = slots
    return blocks


def introspect_blocks(sel):
    return {"counts": [f"#define GL_LOADER_GROUP_COUNT {len(sel.groups)}",
                       f"#define GL_LOADER_COMMAND_COUNT {len(sel.commands)}"]}


def names_header(reg, sel):
    lines = ["/* clang-format off */"] + c_comment(notes(reg, sel)) + [
        "/*",
        " * glload/gl.h: the usual OpenGL command names. Each stands for its slot (glClear for",
        " * gl_slot_glClear), so code written against the standard names compiles unchanged; a slot",
        " * is null until gl_load() has filled it, and stays null where the context lacks it.",
        " */",
        "#ifndef GLLOAD_GL_H",
        "#define GLLOAD_GL_H",
        "",
        "#include <glload/gl_loader.h>",
        "",
    ]
    lines += [f"#define {c} gl_slot_{c}" for c in sel.commands]
    lines += ["", "#endif /* GLLOAD_GL_H */", "/* clang-format on */", ""]
    return "\n".join(lines)


def slots_source(reg, sel):
    groups = sel.groups
    src = ["// clang-format off"] + cpp_comment(notes(reg, sel)) + [
        "// The slot table: the flags, every slot, the group loaders, and the selection as the",
        "// loader core walks it.",
        "",
        "#include <glload/gl_loader.h>",
        '#include "gl_selection.h"',
        "",
        'extern "C" {',
        "",
    ]
    src += [f"int {g.flag};" for g in groups] + [""]
    src += [f"GlProc_{c} gl_slot_{c};" for c in sel.commands] + [""]
    for g in groups:
        src += [f"void {g.loader}(GlUserProcQuery query, void *user) {{",
                f"    if (!{g.flag})", "        return;"]
        src += [f'    gl_slot_{c} = reinterpret_cast<GlProc_{c}>(query("{c}", user));'
                for c in g.commands]
        if not g.commands:
            src += ["    (void)query;", "    (void)user;"]
        src += ["}", ""]
    src += ['} // extern "C"', "", "namespace glload {", "namespace {", ""]
    versions = [g for g in groups if not g.is_extension]
    extensions = [g for g in groups if g.is_extension]
    src += ["const VersionGroup versions[] = {"]
    src += [f"    {{{g.version[0]}, {g.version[1]}, &{g.flag}, {g.loader}}}," for g in versions]
    src += ["};", ""]
    if extensions:
        src += ["const ExtensionGroup extensions[] = {"]
        src += [f'    {{"{g.name}", &{g.flag}, {g.loader}}},' for g in extensions]
        src += ["};", ""]
    src += ["} // namespace", ""]
    ext_range = f"{{extensions, {len(extensions)}}}" if extensions else "{nullptr, 0}"
    get_string_i = "&gl_slot_glGetStringi" if "glGetStringi" in sel.commands else "nullptr"
    src += [f"const Selection selection = {{{{versions, {len(versions)}}}, {ext_range}, {get_string_i}}};",
            "", "} // namespace glload", ""]
    return "\n".join(src)


def introspect_source(reg, sel):
    commands = sel.commands
    index = {c: i for i, c in enumerate(commands)}
    src = ["// clang-format off"] + cpp_comment(notes(reg, sel)) + [
        "// The command table for tools and tests: the groups, every command's name and where",
        "// its slot is. A program that only loads links none of it.",
        "",
        "#include <glload/gl_introspect.h>",
        "",
        "#include <cstring>",
        "",
        'extern "C" {',
        "",
        "const char *const gl_command_names[GL_LOADER_COMMAND_COUNT] = {",
    ]
    src += [f'    "{c}",' for c in commands] + ["};", ""]
    for g in sel.groups:
        if not g.commands:
            continue
        ids = [str(index[c]) for c in g.commands]
        src.append(f"static const uint16_t group_{g.suffix}_commands[] = {{")
        src += ["    " + ", ".join(ids[i:i + 16]) + "," for i in range(0, len(ids), 16)]
        src += ["};"]
    src += ["", "const GlGroup gl_groups[GL_LOADER_GROUP_COUNT] = {"]
    for g in sel.groups:
        major, minor = g.version
        table = f"group_{g.suffix}_commands" if g.commands else "nullptr"
        src.append(f'    {{"{g.name}", {major}, {minor}, &{g.flag}, {g.loader}, '
                   f"{len(g.commands)}, {table}}},")
    src += ["};", "", "// Every slot's address, in the order of gl_command_names.",
            "static void *const slot_addresses[GL_LOADER_COMMAND_COUNT] = {"]
    src += [f"    &gl_slot_{c}," for c in commands]
    src += ["};", "",
            "GlProc gl_slot_value(int command) {",
            "    if (command < 0 || command >= GL_LOADER_COMMAND_COUNT)",
            "        return nullptr;",
            "    // Every slot is a function pointer of one size; copying it reads it as any of them.",
            "    GlProc value;",
            "    std::memcpy(&value, slot_addresses[command], sizeof value);",
            "    return value;",
            "}",
            "",
            '} // extern "C"', ""]
    return "\n".join(src)


def fill_blocks(path, text, blocks):
    for tag, lines in blocks.items():
        pattern = re.compile(rf"(/\* BEGIN GENERATED {tag} \*/\n).*?(/\* END GENERATED {tag} \*/)", re.S)
        if not pattern.search(text):
            raise GenError(f"{path}: no GENERATED {tag} block")
        body = "".join(line + "\n" for line in lines)
        text = pattern.sub(lambda m: m.group(1) + body + m.group(2), text)
    return text


def read_source(relative):
    path = os.path.join(SOURCE_DIR, relative)
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except OSError as e:
        raise GenError(f"cannot read {path}: {e.strerror}") from None


def generate(reg, sel):
    """Every file of the selection, relative to its directory, with its text."""
    for g in sel.groups:
        known = reg.extensions if g.is_extension else reg.features.get(sel.api, {})
        if g.name not in known:
            raise GenError(f"{reg.path} has no {g.name} of {API_TITLES[sel.api]}")
    return {
        LOADER_HEADER: fill_blocks(LOADER_HEADER, read_source(LOADER_HEADER), header_blocks(reg, sel)),
        INTROSPECT_HEADER: fill_blocks(INTROSPECT_HEADER, read_source(INTROSPECT_HEADER),
                                       introspect_blocks(sel)),
        NAMES_HEADER: names_header(reg, sel),
        SLOTS_SOURCE: slots_source(reg, sel),
        INTROSPECT_SOURCE: introspect_source(reg, sel),
    }


def write_all(base, files):
    """Writes the files under base: all into a temporary directory first, then each moved into
    place, so that a failure leaves nothing half written."""
    os.makedirs(base, exist_ok=True)
    staging = tempfile.mkdtemp(prefix=".gen_glload.", dir=base)
    try:
        for relative, text in files.items():
            path = os.path.join(staging, relative)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
        for relative in files:
            target = os.path.join(base, relative)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            os.replace(os.path.join(staging, relative), target)
    finally:
        shutil.rmtree(staging, ignore_errors=True)


def check(files):
    stale = False
    for relative, wanted in files.items():
        path = os.path.join(SOURCE_DIR, relative)
        current = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
        if current != wanted:
            stale = True
            sys.stdout.writelines(difflib.unified_diff(
                current.splitlines(True), wanted.splitlines(True), path, path + " (regenerated)", n=1))
    return 1 if stale else 0


class Parser(argparse.ArgumentParser):
    def error(self, message):  # one line and status 2, like every other failure
        raise GenError(message)


def parse_args(argv):
    ap = Parser(description=__doc__.splitlines()[0])
    ap.add_argument("--registry", default=DEFAULT_REGISTRY)
    ap.add_argument("--check", action="store_true", help="compare the program's files instead of writing")
    ap.add_argument("--api", choices=sorted(API_TITLES))
    ap.add_argument("--version", dest="gl_version", metavar="M.m")
    ap.add_argument("--profile", choices=["core", "compatibility"])
    ap.add_argument("--extensions", default="", help="comma-separated, in load order")
    ap.add_argument("--out", metavar="DIR")
    args = ap.parse_args(argv)
    general = [a for a in ("gl_version", "profile", "out") if getattr(args, a) is not None]
    if args.api is None:
        if general or args.extensions:
            raise GenError("--version, --profile, --extensions and --out need --api")
    else:
        if args.check:
            raise GenError("--check compares the program's own files; it takes no --api")
        if args.gl_version is None or args.out is None:
            raise GenError("--api needs --version and --out")
        if not re.fullmatch(r"\d+\.\d+", args.gl_version):
            raise GenError(f"--version must be M.m, not {args.gl_version!r}")
    return args


def main(argv=None):
    try:
        args = parse_args(sys.argv[1:] if argv is None else argv)
        if args.api is None:
            if args.check and not os.path.exists(args.registry):
                print(f"registry {args.registry} not found", file=sys.stderr)
                return SKIP
            reg = Registry(args.registry)
            files = generate(reg, program_selection())
            if args.check:
                return check(files)
            write_all(SOURCE_DIR, files)
            return 0
        reg = Registry(args.registry)
        extensions = [e.strip() for e in args.extensions.split(",") if e.strip()]
        sel = registry_selection(reg, args.api, args.gl_version, args.profile, extensions)
        files = generate(reg, sel)
        for relative in COPIED:
            files[relative] = read_source(relative)
        write_all(args.out, files)
        return 0
    except GenError as e:
        print(f"gen_glload.py: {e}", file=sys.stderr)
        return FAILURE
    except OSError as e:
        print(f"gen_glload.py: cannot write {e.filename or args.out}: {e.strerror}", file=sys.stderr)
        return FAILURE


if __name__ == "__main__":
    sys.exit(main())
