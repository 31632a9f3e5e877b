"""--scan: the OpenGL names C and C++ sources use, and the smallest selection that provides them."""

import os
import re

from apis import APIS
from registry import GenError, version_key
from selection import offered

SOURCE_SUFFIXES = (".c", ".h", ".cc", ".cpp", ".cxx", ".c++", ".hh", ".hpp", ".hxx", ".h++", ".inl",
                   ".ipp", ".m", ".mm")
# Comments, string and character literals: what a name inside them is not a use of.
NOT_CODE = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"|'(?:\\.|[^'\\\n])*'", re.S)
NAME = re.compile(r"\b(?:gl_slot_(gl[A-Z]\w*)|gl_has_(\w+)|(gl[A-Z]\w*)|(GL_\w+)|PFN(GL\w+)PROC)\b")
# Extensions' vendors from the most to the least widely agreed, for a choice between equals.
VENDORS = {"KHR": 0, "ARB": 1, "EXT": 2, "OES": 3}


def source_files(paths):
    """The files named, and the C and C++ sources below each folder named, in a stable order."""
    for path in paths:
        if os.path.isdir(path):
            for folder, dirs, files in os.walk(path):
                dirs.sort()
                for name in sorted(files):
                    if name.lower().endswith(SOURCE_SUFFIXES):
                        yield os.path.join(folder, name)
        elif os.path.isfile(path):
            yield path
        else:
            raise GenError(f"--scan: no file or folder {path}")


def code_texts(paths):
    """The text of each source, its comments and literals blanked out."""
    for path in source_files(paths):
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                yield NOT_CODE.sub(" ", f.read())
        except OSError as e:
            raise GenError(f"--scan: cannot read {path}: {e.strerror}") from None


def names_used(paths):
    """Every name a source spells, as the registry spells it: a command (also from its slot or
    its PFNGL...PROC type), an enum, a feature or an extension (also from its gl_has_ flag, as
    "gl_has_3_2" or "GL_KHR_debug")."""
    found = set()
    for text in code_texts(paths):
        for slot, flag, command, macro, pointer in NAME.findall(text):
            if flag:
                found.add(f"gl_has_{flag}" if re.fullmatch(r"\d+_\d+", flag) else f"GL_{flag}")
            else:
                found.add(slot or command or macro or ("PFN" + pointer + "PROC"))
    return found


def covering(reg, wanted, needed):
    """The extensions wanted, and enough more that each name of needed (a mapping of names to
    the extensions that provide them) has one."""
    chosen = set(wanted)
    pending = {n for n, exts in needed.items() if not chosen.intersection(exts)}
    order = {e: (VENDORS.get(e.split("_")[1], len(VENDORS)), i) for i, e in enumerate(reg.extensions)}
    while pending:  # the extension that covers most names; on a tie, the most widely agreed one
        counts = {}
        for n in pending:
            for e in needed[n]:
                counts[e] = counts.get(e, 0) + 1
        best = min(counts, key=lambda e: (-counts[e], order[e]))
        chosen.add(best)
        pending = {n for n in pending if best not in needed[n]}
    return chosen


def propose(reg, providers, api, profile, paths):
    """The generator's arguments of the smallest selection that provides every name the sources
    use, then comment lines: the same for glload_add_loader, and the names the selection cannot
    provide."""
    if api == "gl" and profile is None:
        profile = APIS[api].default_profile
    if api != "gl" and profile is not None:
        raise GenError("--profile applies to --api gl only")
    title = APIS[api].title
    by_pointer = {"PFN" + c.upper() + "PROC": c for c in reg.commands}
    features = {f.get("name"): number for number, f in reg.features.get(api, {}).items()}
    other_features = {f.get("name") for fs in reg.features.values() for f in fs.values()}
    versions = [APIS[api].lowest[profile]]
    wanted = set()  # extensions the sources name
    needed = {}  # name -> extensions that provide it, for names no version holds
    absent, unknown = [], []
    for used in sorted(names_used(paths)):
        name = by_pointer.get(used, used)
        flag = re.fullmatch(r"gl_has_(\d+)_(\d+)", name)
        if flag and f"{flag.group(1)}.{flag.group(2)}" in reg.features.get(api, {}):
            versions.append(f"{flag.group(1)}.{flag.group(2)}")
        elif name in features:
            versions.append(features[name])
        elif name in reg.extensions:
            (wanted.add if offered(reg.extensions[name], APIS[api]) else absent.append)(name)
        elif providers.known(name):
            version = providers.version(name, api, profile)
            extensions = providers.extensions_of(name, api, profile)
            if version:
                versions.append(version)
            elif extensions:
                needed[name] = extensions
            else:
                absent.append(name)
        elif flag or name in other_features:  # a version this API lacks, or another API's
            absent.append(used)
        else:
            unknown.append(used)
    version = max(versions, key=version_key)
    extensions = sorted(covering(reg, wanted, needed))
    args = f"--api {api} --version {version}" + (f" --profile {profile}" if api == "gl" else "")
    cmake = f"API {api} VERSION {version}" + (f" PROFILE {profile}" if api == "gl" else "")
    if extensions:
        args += " --extensions " + ",".join(extensions)
        cmake += " EXTENSIONS " + " ".join(extensions)
    lines = [args, f"# glload_add_loader(<target> {cmake})"]
    where = f"{title} {profile} profile" if api == "gl" else title
    if absent:
        lines.append(f"# in no version or extension of {where} (see --which): " + ", ".join(absent))
    if unknown:
        lines.append("# not names of the registry: " + ", ".join(unknown))
    return lines
