"""--scan: the names C and C++ sources use, and the smallest selection that provides them.

Only what a compiler reads is read: regular files, each of at most MAX_SOURCE_BYTES, and
anything else (a FIFO, a device, a socket, a link that leads nowhere) fails the scan with one
line, as does a file or folder that cannot be read: a selection computed from part of the sources
would be too small. Links to folders are not followed, so a link back up the tree cannot loop.

The sources are lexed as C and C++ (comments, string and character literals with their
prefixes, raw strings, numbers with digit separators) in one pass, and a name counts only in
code. Conditional blocks: what "#if 0" (or "#elif 0") holds is skipped, as a compiler skips it.
Every other branch is read, those of "#ifdef SOMETHING" included: a build may define any macro,
so the selection must hold what every branch uses. A branch under a feature or extension macro
of the API ("#ifdef GL_KHR_debug") names that extension, and the extension then provides what
the branch needs without a higher version.
"""

import errno
import os
import re
import stat

from apis import APIS
from registry import GenError, read_regular_file, version_key
from selection import offered

SOURCE_SUFFIXES = (".c", ".h", ".cc", ".cpp", ".cxx", ".c++", ".hh", ".hpp", ".hxx", ".h++", ".inl",
                   ".ipp", ".m", ".mm")
# Beyond the largest single-file libraries (a database amalgamation is under 10 MiB); a larger
# file is generated data, not code a programmer wrote against the API.
MAX_SOURCE_BYTES = 16 << 20

# One token of C or C++ a name may hide in or be, each ending where a compiler would end it,
# unclosed ones at the end of their line or of the file, so that the pass stays linear.
TOKENS = re.compile(r"""
    (?P<newline>\n)
  | \\\n                                                     # a continued line
  | (?P<comment>//(?:[^\n\\]|\\.)*|/\*.*?(?:\*/|\Z))            # a line or block comment
  | (?:u8|[uUL])?R"(?P<delimiter>[^()\\\s"]{0,16})\(.*?(?:\)(?P=delimiter)"|\Z)  # a raw string
  | (?:u8|[uUL])?"(?:[^"\\\n]|\\.)*(?:"|(?=\n)|\Z)           # a string
  | (?:u8|[uUL])?'(?:[^'\\\n]|\\.)*(?:'|(?=\n)|\Z)           # a character literal
  | (?P<number>\.?[0-9](?:[eEpP][+-]|'(?=\w)|[\w.])*)         # 1'000, 0x1p-3, 1e+5
  | (?P<name>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<hash>\#)
""", re.S | re.X)

# Extensions' vendors from the most to the least widely agreed, for a choice between equals.
VENDORS = {"KHR": 0, "ARB": 1, "EXT": 2, "OES": 3}


def source_files(paths):
    """The files named (whatever their names), and the C and C++ sources below each folder
    named, in a stable order."""
    def unreadable(error):
        raise GenError(f"--scan: cannot read the folder {error.filename}: {error.strerror}")

    for path in paths:
        try:
            info = os.stat(path)
        except OSError as e:
            if e.errno == errno.ENOENT:
                raise GenError(f"--scan: no file or folder {path}") from None
            raise GenError(f"--scan: cannot read {path}: {e.strerror}") from None
        if stat.S_ISDIR(info.st_mode):
            for folder, dirs, files in os.walk(path, onerror=unreadable):
                dirs.sort()
                for name in sorted(files):
                    if name.lower().endswith(SOURCE_SUFFIXES):
                        yield os.path.join(folder, name)
        else:
            yield path


def read_source(path):
    try:
        data = read_regular_file(path, MAX_SOURCE_BYTES)
    except GenError as e:
        raise GenError(f"--scan: cannot read {path}: {e}") from None
    # Names are ASCII; any other byte only has to stay out of their way.
    return data.decode("latin-1")


def code_names(text):
    """The names the code of one source spells, less those of blocks a compiler skips: what
    "#if 0" and "#elif 0" hold."""
    found = set()
    # The conditional blocks open at this point, each True where its current branch is skipped.
    skipping = []
    line_start = True
    directive = None  # the names and numbers of the directive being read
    for m in TOKENS.finditer(text):
        kind = m.lastgroup
        if kind == "newline":
            if directive is not None:
                conditional(directive, skipping)
                directive = None
            line_start = True
            continue
        if kind == "comment":
            continue  # a space, also before a directive
        if kind == "hash" and line_start:
            directive = []
        elif directive is not None and kind in ("name", "number"):
            directive.append(m.group(0))
        line_start = False
        if kind == "name" and not any(skipping):
            found.add(m.group(0))
    if directive is not None:
        conditional(directive, skipping)
    return found


def conditional(directive, skipping):
    """Follows one preprocessing directive's effect on which branch is skipped."""
    if not directive:
        return
    word, rest = directive[0], directive[1:]
    zero = rest == ["0"]
    if word in ("if", "ifdef", "ifndef"):
        skipping.append(word == "if" and zero)
    elif word == "elif" and skipping:
        # After a skipped "#if 0" the next branch is the one compiled; after a compiled one, an
        # "#elif 0" is skipped and any other is read as well.
        skipping[-1] = zero
    elif word == "else" and skipping:
        skipping[-1] = False
    elif word == "endif" and skipping:
        skipping.pop()


def names_used(paths, api):
    """Every name of the API a source spells, as the registry spells it: a command (also from
    its slot or its PFN...PROC type), an enum, a feature or an extension (also from its flag, as
    "gl_has_3_2" or "GL_KHR_debug")."""
    described = APIS[api]
    slot, flag = described.names + "slot_", described.names + "has_"
    # A command of the API, not of another whose prefix starts with this one's (gl, glX).
    prefix = described.command_prefix
    others = "".join(f"(?!{re.escape(a.command_prefix[len(prefix):])}[A-Z])" for a in APIS.values()
                     if a.command_prefix.startswith(prefix) and a.command_prefix != prefix)
    commands = re.compile(re.escape(prefix) + others + r"[A-Z]\w*")
    pointer = "PFN" + described.extension_prefix.rstrip("_")
    found = set()
    for name in source_names(paths):
        if name.startswith(slot):
            if commands.fullmatch(name[len(slot):]):
                found.add(name[len(slot):])
        elif name.startswith(flag):
            rest = name[len(flag):]
            found.add(name if re.fullmatch(r"\d+_\d+", rest) else described.extension_prefix + rest)
        elif name.startswith(described.extension_prefix) or commands.fullmatch(name):
            found.add(name)
        elif name.startswith(pointer) and name.endswith("PROC"):
            found.add(name)
    return found


def source_names(paths):
    """Every name the sources spell, source by source."""
    for path in source_files(paths):
        yield from code_names(read_source(path))


def proposal_lines(api, version, profile, extensions, where, absent, unknown):
    """A proposal as --scan prints it: the generator's arguments (profile None for an API without
    profiles), the same for glload_add_loader, and the names the selection cannot provide, where
    names the API (and profile) they are missing from."""
    args = f"--api {api} --version {version}" + (f" --profile {profile}" if profile else "")
    cmake = f"API {api} VERSION {version}" + (f" PROFILE {profile}" if profile else "")
    if extensions:
        args += " --extensions " + ",".join(extensions)
        cmake += " EXTENSIONS " + " ".join(extensions)
    lines = [args, f"# glload_add_loader(<target> {cmake})"]
    if absent:
        lines.append(f"# in no version or extension of {where} (see --which): " + ", ".join(absent))
    if unknown:
        lines.append("# not names of the registry: " + ", ".join(unknown))
    return lines


def propose(reg, providers, api, profile, paths):
    """The generator's arguments of the selection a programmer would choose for the names the
    sources use, then comment lines: the same for glload_add_loader, and the names the
    selection cannot provide; and a line for standard error, or None. That selection has the
    lowest version for which each name comes with that version or with an extension the
    sources name, and the extensions that bring what no version holds.

    A core scan of sources that need the compatibility profile proposes the compatibility
    selection, and the line for standard error says so."""
    described = APIS[api]
    if described.profiles and profile is None:
        profile = described.default_profile
    used = names_used(paths, api)
    notice = None
    if profile == "core":
        proposal = choose(reg, providers, api, profile, used)
        compatibility = choose(reg, providers, api, "compatibility", used)
        lacking = sorted(set(proposal["absent"]) - set(compatibility["absent"]))
        if lacking:
            shown = ", ".join(lacking[:8]) + (f" and {len(lacking) - 8} more" if len(lacking) > 8 else "")
            notice = (f"--scan: the sources need the compatibility profile: the core profile has no "
                      f"{shown}; proposing the compatibility selection")
            profile = "compatibility"
    proposal = choose(reg, providers, api, profile, used)
    where = f"{described.title} {profile} profile" if described.profiles else described.title
    return proposal_lines(api, proposal["version"], profile if described.profiles else None,
                          proposal["extensions"], where, proposal["absent"],
                          proposal["unknown"]), notice


def choose(reg, providers, api, profile, used):
    """{"version", "extensions", "absent", "unknown"} for the names used, in one profile."""
    described = APIS[api]
    by_pointer = {"PFN" + c.upper() + "PROC": c for c in reg.commands}
    features = {f.get("name"): number for number, f in reg.features.get(api, {}).items()}
    other_features = {f.get("name") for fs in reg.features.values() for f in fs.values()}
    flag_name = re.compile(re.escape(described.names) + r"has_(\d+)_(\d+)")
    versions = [described.lowest[profile]]
    wanted = set()  # extensions the sources name or test
    provided = {}  # name -> (its lowest version or None, the extensions that provide it)
    absent, unknown = [], []
    for used_name in sorted(used):
        name = by_pointer.get(used_name, used_name)
        flag = flag_name.fullmatch(name)
        if flag and f"{flag.group(1)}.{flag.group(2)}" in reg.features.get(api, {}):
            versions.append(f"{flag.group(1)}.{flag.group(2)}")
        elif name in features:
            versions.append(features[name])
        elif name in reg.extensions:
            (wanted.add if offered(reg.extensions[name], described) else absent.append)(name)
        elif providers.known(name):
            version = providers.version(name, api, profile)
            extensions = providers.extensions_of(name, api, profile)
            if version or extensions:
                provided[name] = (version, extensions)
            else:
                absent.append(name)
        elif flag or name in other_features:  # a version this API lacks, or another API's
            absent.append(used_name)
        else:
            unknown.append(used_name)
    # A name an extension the sources name brings needs no version; any other needs its own.
    needed = {}  # name -> the extensions that provide it, for names no version holds
    for name, (version, extensions) in provided.items():
        if wanted.intersection(extensions):
            continue
        if version:
            versions.append(version)
        else:
            needed[name] = extensions
    return {"version": max(versions, key=version_key),
            "extensions": sorted(covering(reg, wanted, needed)), "absent": absent, "unknown": unknown}


def covering(reg, wanted, needed):
    """The extensions wanted, and enough more that each name of needed (a mapping of names to
    the extensions that provide them) has one."""
    chosen = set(wanted)
    pending = {n for n, exts in needed.items() if not chosen.intersection(exts)}
    order = {e: (VENDORS.get(e.split("_")[1] if "_" in e else "", len(VENDORS)), i)
             for i, e in enumerate(reg.extensions)}
    while pending:  # the extension that covers most names; on a tie, the most widely agreed one
        counts = {}
        for n in pending:
            for e in needed[n]:
                counts[e] = counts.get(e, 0) + 1
        best = min(counts, key=lambda e: (-counts[e], order[e]))
        chosen.add(best)
        pending = {n for n in pending if best not in needed[n]}
    return chosen
