"""Writing a selection: the templates of the loader's core filled with the selection's lists, and
the core's own files beside them.

A template is C or C++ with placeholders: @name@ within a line stands for a value, a line that
holds @list.field@ stands for one line per item of the list, @list.field|text@ joins the items'
fields with text, and the lines from "@for list@" to "@end@" stand for themselves once per item
(fill() says it all; docs/design.md shows it). Every placeholder must have a value here, and
every value here must serve some template: the generator hands the templates data, and all the C
is theirs.
"""

import errno
import functools
import os
import re
import shutil
import stat
import tempfile

import tables
from checked import checked_calls
import writing
from registry import GenError, read_regular_file
from selection import required_enums, required_types

MANIFEST = "files.txt"
# Where the generator's own core is: glload/core in the source tree, core/ beside generator/ in
# an installed package (lib/cmake/glload/).
HERE = os.path.dirname(os.path.abspath(__file__))
OWN_CORES = [os.path.join(HERE, os.pardir, "glload", "core"), os.path.join(HERE, os.pardir, "core")]
MANIFEST_LINE = re.compile(r"(?:(core|windows|notes) +(\S+)|(template|checked) +(\S+) +(\S+)) *")
# @name@, @list.field@, @list.inner.field@; with |text, a list's items joined by that text.
PLACEHOLDER = re.compile(r"@(\w+(?:\.\w+)*)(?:\|([^@]*))?@")
# A line of its own that opens a block over a list, starts its part for an empty list, or ends it.
BLOCK_LINE = re.compile(r"@(?:for (\w+(?:\.\w+)*)|else|end)@")
MAX_CORE_FILE_BYTES = 16 << 20


def default_core():
    """The generator's own core folder, or None where it has none."""
    for folder in OWN_CORES:
        if os.path.isfile(os.path.join(folder, MANIFEST)):
            return os.path.normpath(folder)
    return None


class Core:
    """The loader's core folder as its manifest lists it: the lines of one section, OpenGL's
    (before the first section line, "[name]") or a window-system API's."""

    def __init__(self, folder, section=None):
        self.folder = folder
        self.copied = []  # core files, at the same path in every selection
        self.windows_only = []  # those of them that a build compiles for Windows alone
        self.templates = []  # (template, the file it makes)
        self.checked_templates = []  # the same, made for a checked loader only
        self.notes = None  # the template of the lines every made file begins with
        path = os.path.join(folder, MANIFEST)
        current = None
        # The lines CMake's reader takes, and no other: a comment or an empty line, a section
        # line, or a kind and its paths, each from the line's start and separated by spaces.
        for number, line in enumerate(read(path).splitlines(), 1):
            if not line or line.startswith("#"):
                continue
            section_line = re.fullmatch(r"\[([a-z]+)\]", line)
            if section_line:
                current = section_line.group(1)
                continue
            if not MANIFEST_LINE.fullmatch(line):
                raise GenError(f"{path}:{number}: expected core, windows, notes, template or checked "
                               f"and its paths, or [section], got {line.strip()!r}")
            fields = line.split()
            # Every path stays inside the core and inside the selection's folder.
            for relative in fields[1:]:
                parts = relative.replace("\\", "/").split("/")
                if os.path.isabs(relative) or ".." in parts or "" in parts or "." in parts:
                    raise GenError(f"{path}:{number}: {relative!r} is not a path inside the folder")
            if fields[0] == "notes":
                self.notes = fields[1]
                continue
            if current != section:
                continue
            if fields[0] in ("template", "checked"):
                kind = self.templates if fields[0] == "template" else self.checked_templates
                kind.append((fields[1], fields[2]))
            else:
                self.copied.append(fields[1])
                if fields[0] == "windows":
                    self.windows_only.append(fields[1])
        if not self.templates:
            raise GenError(f"{path} has no templates for {section or 'OpenGL'}")
        if self.notes is None:
            raise GenError(f"{path} names no notes template")

    def read(self, relative):
        return read(os.path.join(self.folder, relative))

    def sources(self, checked=False, windows=False):
        """What a build compiles of a selection's folder that holds the core's files, with the
        checked loader's and the Windows-only ones if asked for."""
        made = [m for _, m in self.templates + (self.checked_templates if checked else [])]
        return [p for p in self.copied + made if p.endswith(".cpp")
                and (windows or p not in self.windows_only)]


def read(path):
    """A text file of the core, UTF-8."""
    try:
        return read_regular_file(path, MAX_CORE_FILE_BYTES).decode("utf-8")
    except GenError as e:
        raise GenError(f"cannot read {path}: {e}") from None
    except UnicodeDecodeError:
        raise GenError(f"cannot read {path}: it is not UTF-8") from None


def fill(path, text, values, used):
    """The template's text with its placeholders replaced; adds the names it meets to used.

    @name@ stands for a value, @list.field@ for a field of a list's item: a line that holds it
    stands for one line per item (a list of lines gives one line per line, its ends stripped). A
    field may hold a list of its own, @list.inner.field@; one list on a line repeats it, and
    @list.inner.field|text@ joins the inner items' fields with text in place. A block, the lines
    from "@for list@" to "@end@" (each a line of its own), stands for its lines once per item, in
    which @list.field@ is that item's; the lines after an "@else@" in it stand for an empty
    list."""
    lines = text.split("\n")
    block, rest = parse_block(path, lines, 0)
    if rest < len(lines):
        raise GenError(f"{path}:{rest + 1}: @end@ or @else@ without its @for@")
    return "\n".join(render(path, block, values, {}, used))


def parse_block(path, lines, start):
    """The lines from start up to an @end@ or @else@ of the enclosing block: (nodes, where it
    stopped). A node is (number, line) or (number, list path, its lines, its lines for none)."""
    nodes, i = [], start
    while i < len(lines):
        marker = BLOCK_LINE.fullmatch(lines[i].strip())
        if not marker:
            nodes.append((i + 1, lines[i]))
            i += 1
            continue
        if marker.group(1) is None:
            return nodes, i
        number = i + 1
        body, i = parse_block(path, lines, i + 1)
        otherwise = []
        if i < len(lines) and lines[i].strip() == "@else@":
            otherwise, i = parse_block(path, lines, i + 1)
        if i >= len(lines) or lines[i].strip() != "@end@":
            raise GenError(f"{path}:{number}: @for {marker.group(1)}@ has no @end@")
        nodes.append((number, marker.group(1), body, otherwise))
        i += 1
    return nodes, i


def render(path, nodes, values, bound, used):
    """The nodes' lines; bound: the items of the blocks around them, by their lists' paths."""
    out = []
    for node in nodes:
        if len(node) == 4:
            number, name, body, otherwise = node
            found = lookup(path, number, name, values, bound, used)
            if not isinstance(found, Repeat) or found.rest:
                raise GenError(f"{path}:{number}: @for {name}@ takes a list")
            for item in found.items:
                out += render(path, body, values, dict(bound, **{found.name: item}), used)
            if not found.items:
                out += render(path, otherwise, values, bound, used)
            continue
        out += fill_line(path, *node, values, bound, used)
    return out


class Repeat:
    """A list a placeholder meets on its path: its items, the path that names one of them, and
    the fields that the placeholder takes of each."""

    def __init__(self, items, name, rest):
        self.items, self.name, self.rest = items, name, rest


def lookup(path, number, name, values, bound, used):
    """The value of a placeholder's path, from the innermost block item it starts with, else
    from the values: the text, or a Repeat where the path meets a list."""
    parts, prefixes = path_parts(name)
    known = next((n for prefix, n in prefixes if prefix in bound), 0) if bound else 0
    if known:
        value = bound[prefixes[-known][0]]
    elif parts[0] in values:
        known, value = 1, values[parts[0]]
    else:
        raise GenError(f"{path}:{number}: the generator has no @{parts[0]}@")
    used.add(parts[0])
    for n in range(known, len(parts) + 1):
        if isinstance(value, list):
            return Repeat(value, ".".join(parts[:n]), parts[n:])
        if n == len(parts):
            break
        if not isinstance(value, dict) or parts[n] not in value:
            raise GenError(f"{path}:{number}: the generator's @{'.'.join(parts[:n])}@ has no "
                           f"field {parts[n]}")
        value = value[parts[n]]
    if isinstance(value, dict):
        raise GenError(f"{path}:{number}: @{name}@ is an item, not a text")
    return str(value)


@functools.lru_cache(maxsize=None)
def path_parts(name):
    """A placeholder's path: its parts, and the paths that begin it, the longest first."""
    parts = name.split(".")
    return parts, [(".".join(parts[:n]), n) for n in range(len(parts), 0, -1)]


def fill_line(path, number, line, values, bound, used):
    """A line's copies: one, or one per item of the one list its plain placeholders meet (a joined
    placeholder joins the items of the list its path ends in, in each copy)."""
    if "@" not in line:
        return [line]
    pieces = PLACEHOLDER.split(line)  # text, then each placeholder's path and joiner and text
    marks = [(pieces[i], pieces[i + 1]) for i in range(1, len(pieces), 3)]
    repeats = {}
    for name, joiner in marks:
        found = lookup(path, number, name, values, bound, used)
        if isinstance(found, Repeat) and joiner is None:
            repeats[found.name] = found
    if len(repeats) > 1:
        raise GenError(f"{path}:{number}: a line takes the items of one list")
    if not repeats:
        return [interleave(pieces, [joined(path, number, n, j, values, bound, used) for n, j in marks])]
    repeat = repeats.popitem()[1]
    # What does not depend on the item is filled once; an item's own field is read from it.
    own = repeat.name + "."
    per_item = []
    for name, joiner in marks:
        if name != repeat.name and not name.startswith(own):
            per_item.append(joined(path, number, name, joiner, values, bound, used))
            continue
        field = name[len(own):] if joiner is None and "." not in name[len(own):] else None
        per_item.append((name, joiner, field))
    copies = []
    for item in repeat.items:
        texts = []
        for mark in per_item:
            if isinstance(mark, str):
                texts.append(mark)
                continue
            name, joiner, field = mark
            value = item.get(field) if field and isinstance(item, dict) else None
            if value is None or isinstance(value, (list, dict)):
                value = joined(path, number, name, joiner, values, dict(bound, **{repeat.name: item}),
                               used)
            texts.append(str(value))
        copies.append(interleave(pieces, texts))
    # A list of lines: its empty ones leave no trailing spaces.
    return [c.rstrip() for c in copies] if repeat.items and isinstance(repeat.items[0], str) \
        else copies


def interleave(pieces, texts):
    """The line split by PLACEHOLDER with each placeholder's text in its place."""
    out = [pieces[0]]
    for k, text in enumerate(texts):
        out += [text, pieces[3 * k + 3]]
    return "".join(out)


def joined(path, number, name, joiner, values, bound, used):
    """A placeholder's text: its value, or the items of the list it ends in joined by joiner."""
    found = lookup(path, number, name, values, bound, used)
    if not isinstance(found, Repeat):
        return found
    if joiner is None:
        raise GenError(f"{path}:{number}: @{name}@ meets a second list on the line")
    texts = [lookup(path, number, name, values, dict(bound, **{found.name: item}), used)
             for item in found.items]
    if any(isinstance(t, Repeat) for t in texts):
        raise GenError(f"{path}:{number}: @{name}|{joiner}@ meets two lists: the line names the "
                       "outer one's items without |")
    return joiner.join(texts)


def notes(reg, sel, core, template):
    """The first line of a file the template makes, and the lines that follow, without comment
    markers: what made it, the selection, the registry and the licences."""
    facts = {"registry_name": reg.name, "origin": sel.origin, "summary": sel.summary,
             "template": template, "registry": reg.describe(),
             "copyright": reg.copyright.removeprefix("Copyright ")}
    path = os.path.join(core.folder, core.notes)
    lines = fill(path, core.read(core.notes).rstrip("\n"), facts, set()).split("\n")
    return lines[0], lines[1:]


# What the loader's core (gl_loader.cpp, gl_selection.h) calls, declared as it calls them, and
# whether a selection must have it; and the GL types the core declares its own variables with,
# which must be integers.
CORE_COMMANDS = {
    "glGetString": ("const GLubyte *", ["GLenum"], True),
    "glGetIntegerv": ("void", ["GLenum", "GLint *"], True),
    "glGetStringi": ("const GLubyte *", ["GLenum", "GLuint"], False),
}
CORE_TYPES = ["GLenum", "GLint", "GLuint", "GLubyte"]
INTEGER_TYPEDEF = re.compile(r"typedef\s+(?:(?:un)?signed\s+)?(?:char|short|int|long(?:\s+long)?|"
                             r"u?int(?:8|16|32|64)_t)(?:\s+int)?\s+(\w+)\s*;")


def check_core_calls(reg, sel, commands):
    """Whether the selection has what the core needs, as the core needs it."""
    for name, (ret, params, needed) in CORE_COMMANDS.items():
        if name not in commands:
            if needed:
                raise GenError(f"the selection has no {name}, which glload's core calls")
            continue
        have_ret, have_params, _ = reg.signature(name, sel.api.name)
        # Each parameter without its name, which is its last word.
        if normal(have_ret) != normal(ret) or [normal(p)[:-1] for p in have_params] != [
                normal(p) for p in params]:
            raise GenError(f"the registry {reg.path} declares {name} otherwise than glload's core "
                           "calls it")
    texts = {n: t for n, api, t, _ in reg.types if api in (None, sel.api.name)}
    for name in CORE_TYPES:
        m = INTEGER_TYPEDEF.fullmatch(texts.get(name, "").strip())
        if not m or m.group(1) != name:
            raise GenError(f"the registry {reg.path} does not define {name} as an integer type, "
                           "as glload's core uses it")


def normal(declaration):
    """A declaration's tokens, however it spaces them."""
    return re.findall(r"\w+|\S", declaration)


def values(reg, sel, checked, current_context=False, on_demand=False, every_query=False):
    """What the templates' placeholders stand for, but the notes; checked: those of a checked
    loader. Lists of items are the selection's groups, commands and the like, each with its
    fields, which the templates' lines place."""
    commands = sel.commands
    if len(commands) > 0xFFFF:  # the command table indexes them with 16 bits
        raise GenError(f"{len(commands)} commands are more than one selection can hold")
    versions = [g for g in sel.groups if not g.is_extension]
    extensions = [g for g in sel.groups if g.is_extension]
    flags = {}
    for g in sel.groups:
        if g.is_extension and not g.name.startswith(sel.api.extension_prefix):
            raise GenError(f"{g.name} is not an extension of {sel.api.title}: its name does not "
                           f"begin with {sel.api.extension_prefix}")
        if g.flag in flags:
            raise GenError(f"{flags[g.flag]} and {g.name} would both be {g.flag}")
        flags[g.flag] = g.name
    index = {c: i for i, c in enumerate(commands)}
    pointer_types = {}
    for c in commands:
        if pointer_type(c) in pointer_types:
            raise GenError(f"{pointer_types[pointer_type(c)]} and {c} would both be {pointer_type(c)}")
        pointer_types[pointer_type(c)] = c
    features = reg.features[sel.api.name]
    command_items = []
    for c in commands:
        ret, params, _ = reg.signature(c, sel.api.name)
        command_items.append({"name": c, "ret": ret, "params": ", ".join(params) or "void",
                              "pointer_type": pointer_type(c)})
    usual = usual_names(sel)
    prefix = sel.api.command_prefix
    table = tables.slot_table(sel, every_query)
    group_tables = table.pop("group_tables")
    return {
        # Every API's names: glload's start of them (gl_, glx_), the header's, and where the
        # core's internal names for the tables are.
        "api_names": sel.api.names,
        "prefix": sel.api.names.rstrip("_"),
        "slot": sel.api.names + "slot_",  # gl_slot_, glx_slot_, ...
        "interface": sel.api.interface,  # GLLOAD_API
        "namespace": sel.api.namespace,
        "table_symbols": sel.api.table_symbols,
        "command_prefix": prefix,
        "command_prefix_letters": list(prefix),
        "groups": [{"name": g.name, "flag": g.flag, "loader": g.loader, "index": i,
                    "member": g.flag.removeprefix(sel.api.names),  # a table's: has_3_3
                    "major": g.version[0], "minor": g.version[1], "count": len(g.commands),
                    "suffix": g.suffix,
                    # One item where the group has commands, for an array of their indices.
                    "indexed": [{}] if g.commands else [],
                    "index_rows": index_rows(g, index),
                    # The system headers' conventions, the registry's own names: GL_VERSION_4_5
                    # or GL_ES_VERSION_3_2, GLX_VERSION_1_3, GL_KHR_debug.
                    "macro": g.name if g.is_extension else features[g.name].get("name"),
                    "kind": 0,  # one level of commands
                    **group_tables[i]}
                   for i, g in enumerate(sel.groups)],
        "versions": [{"major": g.version[0], "minor": g.version[1]} for g in versions],
        "flags": [{"name": g.flag} for g in sel.groups],
        "table_offsets": [],  # no tables but the process-wide slots and GlContext
        "tables_hold_flags": "true" if sel.api.section is None else "false",
        "commands": command_items,
        "usual": [{"name": c} for c in usual],
        "types": required_types(reg, sel),
        "enums": [{"name": n, "value": v} for n, v in required_enums(reg, sel)],
        "group_count": str(len(sel.groups)),
        "command_count": str(len(commands)),
        "version_count": str(len(versions)),
        "extension_count": str(len(extensions)),
        **table,
        **api_values(reg, sel, index, command_items, checked, current_context, on_demand),
    }


def api_values(reg, sel, index, command_items, checked, current_context, on_demand):
    """What only the templates of the selection's API use."""
    if sel.api.section is None:  # OpenGL and OpenGL ES
        return gl_values(reg, sel, index, command_items, checked, current_context, on_demand)
    # A window-system API's templates are written once for all of them: its names and title.
    return {"api": sel.api.name, "API": sel.api.name.upper(), "title": sel.api.title,
            "get_string_i": [], "stubs": []}


def gl_values(reg, sel, index, command_items, checked, current_context, on_demand):
    """OpenGL's and OpenGL ES's own: the core's calls, and a checked loader's calls and report."""
    check_core_calls(reg, sel, index)
    extensions = [g for g in sel.groups if g.is_extension]
    values = {
        # The command that lists extensions one by one, where the selection has it.
        "get_string_i": [{"name": "glGetStringi", "command": index["glGetStringi"]}]
        if "glGetStringi" in index else [],
        # gl_loader.h
        "checked": "1" if checked else "0",
        "current_context": "1" if current_context else "0",
        "on_demand": "1" if on_demand else "0",
        # gl.h: the usual names again, through the current table
        "current_usual": [{"name": c} for c in usual_names(sel)],
        # gl_slots.cpp: an on-demand loader's stubs, each with its command's own parameters
        "stubs": stubs(reg, sel, index) if on_demand else [],
        # gl.h
        "checked_calls": checked_calls(reg, sel, index) if checked else [],
    }
    if checked:
        # gl_checked.cpp, which asks the context for its version text as the core does.
        if "GL_VERSION" not in {n for n, _ in required_enums(reg, sel)}:
            raise GenError("the selection has no GL_VERSION, which a checked loader's report asks for")
        from providers import Providers  # the checked report's words alone need it

        known = Providers(reg)
        for item in command_items:
            c = item["name"]
            item["source"] = known.comes_with(c, sel.api.name, sel.profile,
                                              [g.name for g in extensions if c in g.commands])
    return values


def stubs(reg, sel, index):
    """The items of the stubs' template line, in the order of index: each command's name, index,
    return type, parameters and their names as a call passes them on."""
    items = []
    for c, i in index.items():
        ret, params, _ = reg.signature(c, sel.api.name)
        items.append({"name": c, "index": i, "ret": ret, "params": ", ".join(params) or "void",
                      "args": ", ".join(re.findall(r"\w+", p)[-1] for p in params)})
    return items


def usual_names(sel):
    """The commands that <glload/gl.h> (or a window-system API's header) names as usual."""
    if sel.api.usual_names_for_versions:
        return sel.commands
    return sorted({c for g in sel.groups if g.is_extension for c in g.commands})


def pointer_type(command):
    """The system headers' name of a command's pointer type: glDebugMessageCallback's is
    PFNGLDEBUGMESSAGECALLBACKPROC."""
    return f"PFN{command.upper()}PROC"


def index_rows(group, index):
    """The group's commands as indices into the command table, 16 a row."""
    ids = [index[c] for c in group.commands]
    return [{"ids": ids[i:i + 16]} for i in range(0, len(ids), 16)]


def generate(reg, sel, core, checked=False, common=None, current_context=False, on_demand=False,
             every_query=False):
    """Every file the templates make for the selection, by its path in the selection's folder;
    with checked, those of a checked loader; with current_context, the usual names through the
    thread's current table. common: the placeholders' values, where the API computes its own
    (Vulkan's)."""
    if common is None:
        common = values(reg, sel, checked, current_context, on_demand, every_query)
    files = {}
    used = {"notes", "generated"}
    for template, made in core.templates + (core.checked_templates if checked else []):
        path = os.path.join(core.folder, template)
        text = core.read(template)
        if "@generated@" not in text.split("\n", 1)[0]:
            raise GenError(f"{path}:1: a template's first line is @generated@, in a comment")
        generated, lines = notes(reg, sel, core, template)
        files[made] = fill(path, text, dict(common, generated=generated, notes=lines), used)
    unused = sorted(set(common) - used)
    if unused:
        raise GenError(f"no template in {core.folder} uses " + ", ".join(f"@{n}@" for n in unused))
    return files


def generated_line(reg, core):
    """What the first line of every file the generator makes from the registry says, as a
    pattern: the notes template's first line, with the registry's name in place."""
    first = core.read(core.notes).split("\n", 1)[0]
    parts = PLACEHOLDER.split(first)
    # split() gives the text, then each placeholder's two groups, then the text after it.
    pattern = ""
    for i in range(0, len(parts), 3):
        pattern += re.escape(parts[i])
        if i + 1 < len(parts):
            pattern += re.escape(reg.name) if parts[i + 1] == "registry_name" else ".+"
    return re.compile(pattern)


# What generators before the generated line named the registry wrote, on their second line; the
# folders they wrote hold core copies, as every writing then made them.
OLDER_GENERATED_LINE = re.compile(r"Generated by gen_glload\.py from templates/[\w./-]+; do not edit\.")


def stale(base, files, marker, copies=()):
    """The files under base that the generator made earlier from the same registry and that
    files no longer lists: in the folders the listed files are in, each regular file one of whose
    first three lines (an older generator's place for it) carries marker. A file it did not make
    carries no such line and stays.
    copies are the core's paths where a writing that compiles the core from its own folder lists
    none: a file there is a copy an earlier writing made, and would be found before the core's own
    by the made files' includes. The core's files carry no generated line, so one counts as a copy
    only in a folder whose listed files the generator made."""
    ours = any(made_by_generator(os.path.join(base, r), marker)
               or made_by_generator(os.path.join(base, r), OLDER_GENERATED_LINE) for r in files)
    found = [r for r in copies if r not in files and is_regular(os.path.join(base, r))] \
        if ours else []
    for folder in sorted({os.path.dirname(r) for r in files} | {""}):
        try:
            entries = sorted(os.scandir(os.path.join(base, folder)), key=lambda e: e.name)
        except OSError:
            continue  # a folder the writing makes
        for entry in entries:
            relative = f"{folder}/{entry.name}" if folder else entry.name
            if relative not in files and relative not in found \
                    and entry.is_file(follow_symlinks=False) and made_by_generator(entry.path, marker):
                found.append(relative)
    return found


def is_regular(path):
    try:
        return stat.S_ISREG(os.lstat(path).st_mode)
    except OSError:
        return False


def made_by_generator(path, marker):
    try:  # never a FIFO or a link, which a file could have become since it was listed
        fd = os.open(path, os.O_RDONLY | getattr(os, "O_NOFOLLOW", 0) | getattr(os, "O_NONBLOCK", 0))
    except OSError:
        return False
    with os.fdopen(fd, "rb") as f:
        if not stat.S_ISREG(os.fstat(fd).st_mode):
            return False
        head = f.read(4096).decode("utf-8", "replace").split("\n")[:3]
    return any(marker.search(line) for line in head)


def write_all(base, files, marker=None, copies=()):
    """Writes the files under base, all or nothing: each is written into a staging folder first,
    then moved into place, and each file it replaces is kept aside until every move has
    succeeded; with marker (generated_line()), the files of the registry's selections made there
    earlier that files does not list are put aside too, and gone at the end. A failure at any
    point, a move included, puts back what was there and removes what was made, folders
    included."""
    made = []  # folders made outside the staging folder, outermost first
    try:
        make_folders(base, made)
        staging = tempfile.mkdtemp(prefix=".gen_glload.", dir=base)
        try:
            for relative, text in files.items():
                writing.checkpoint()
                path = os.path.join(staging, "new", relative)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8", newline="\n") as f:
                    f.write(text)
            leftovers = stale(base, files, marker, copies) if marker else []
            move_into_place(base, staging, files, made, leftovers)
        finally:
            shutil.rmtree(staging, ignore_errors=True)
    except BaseException:
        for folder in reversed(made):
            try:
                os.rmdir(folder)
            except OSError:
                pass
        raise


def move_into_place(base, staging, files, made, leftovers):
    moved = []  # (target, where the file it replaced is kept, or None; whether one was added)
    try:
        for relative in leftovers:
            writing.checkpoint()
            kept = os.path.join(staging, "old", relative)
            os.makedirs(os.path.dirname(kept), exist_ok=True)
            os.replace(os.path.join(base, relative), kept)
            moved.append((os.path.join(base, relative), kept, False))
        for relative in files:
            writing.checkpoint()
            target = os.path.join(base, relative)
            make_folders(os.path.dirname(target), made)
            kept = None
            if os.path.lexists(target):
                if os.path.isdir(target) and not os.path.islink(target):
                    raise OSError(errno.EISDIR, "it is a directory", target)
                kept = os.path.join(staging, "old", relative)
                os.makedirs(os.path.dirname(kept), exist_ok=True)
                os.replace(target, kept)
            try:
                os.replace(os.path.join(staging, "new", relative), target)
            except BaseException:
                if kept:
                    os.replace(kept, target)
                raise
            moved.append((target, kept, True))
    except BaseException:
        for target, kept, added in reversed(moved):
            try:
                if added:
                    os.remove(target)
                if kept:
                    os.replace(kept, target)
            except OSError:
                pass  # the first failure is the one to report
        raise


def make_folders(path, made):
    """Makes path and the folders above it that are missing, adding each to made."""
    made += writing.make_missing(path)


def check(base, files, marker=None, copies=()):
    """0 when every file under base is as given, else 1 after a diff of each that is not. A path
    that is not a regular file counts as differing and is not read. With marker, a file the
    generator made there earlier that files no longer lists (stale()) is one more difference."""
    import difflib  # only a check shows differences

    differs = False
    for relative, wanted in files.items():
        path = os.path.join(base, relative)
        try:
            current = read_regular_file(path, MAX_CORE_FILE_BYTES) if os.path.lexists(path) else b""
        except GenError:
            current = None
        if current != wanted.encode("utf-8"):
            differs = True
            shown = "" if current is None else current.decode("utf-8", "replace")
            if current is None:
                writing.to_stderr(f"{path}: not a regular file")
            writing.to_stdout("".join(difflib.unified_diff(
                shown.splitlines(True), wanted.splitlines(True), path, path + " (regenerated)", n=1)))
    for relative in stale(base, files, marker, copies) if marker else []:
        differs = True
        writing.to_stderr(f"{os.path.join(base, relative)}: generated, and no longer a file of the "
                          "selection")
    return 1 if differs else 0
