"""What a selection holds: its command groups in load order, computed from the registry, and the
types and enum values those groups need."""

import functools
import re

from declarations import DeclarationError, check_type
from registry import GenError, applies, version_key


VERSION_NAME = re.compile(r"\d+\.\d+")


class Group:
    def __init__(self, name, api, commands=()):
        self.name = name  # "1.0" or "GL_ARB_multisample"
        self.api = api
        self.commands = sorted(set(commands))  # loaded in byte order

    @functools.cached_property
    def is_extension(self):
        return not VERSION_NAME.fullmatch(self.name)

    @functools.cached_property
    def version(self):
        return (0, 0) if self.is_extension else tuple(int(n) for n in self.name.split("."))

    @functools.cached_property
    def suffix(self):  # 1_0, ARB_multisample
        if self.is_extension:
            return self.name[len(self.api.extension_prefix):]
        return self.name.replace(".", "_")

    @functools.cached_property
    def flag(self):
        return self.api.names + "has_" + self.suffix

    @functools.cached_property
    def loader(self):
        return self.api.names + "load_group_" + self.suffix


class Selection:
    """Groups in load order, with what the registry filters need to know about them."""

    def __init__(self, api, profile, groups, summary, origin, removed):
        self.api = api  # its description in apis.APIS
        self.profile = profile  # None for an API without profiles
        self.groups = groups
        self.summary = summary  # one line saying what the selection holds
        self.origin = origin  # the generator's arguments that make it
        # Names a core profile removes, each with the latest version that removes it.
        self.removed = removed

    @property
    def commands(self):
        return sorted({c for g in self.groups for c in g.commands})


def compute(reg, api, version, profile, extensions, additions):
    """The groups of a selection computed from the registry; raises GenError for a bad one.
    additions are (group name, command) pairs: commands a group loads beyond the registry's. api
    is the API's description in apis.APIS."""
    title = api.title
    features = reg.features.get(api.name, {})
    if version not in features:
        known = ", ".join(sorted(features, key=version_key))
        raise GenError(f"{title} has no version {version} in {reg.path} (it has {known})")
    if not api.profiles and profile is not None:
        raise GenError("--profile applies to --api gl only")
    if api.profiles and profile is None:
        profile = api.default_profile
    lowest = api.lowest[profile]
    if profile is not None and version_key(version) < version_key(lowest):
        raise GenError(f"the {profile} profile starts with {title} {lowest}, not {version}")

    numbers = sorted((n for n in features if version_key(n) <= version_key(version)), key=version_key)
    # What a core profile removes leaves the groups of its version and every earlier one; what a
    # later version requires again stays in that version's group.
    removed = {}  # command or enum name -> the latest version that removes it
    for n in numbers:
        for rem in features[n].findall("remove"):
            if applies(rem, api.name, profile):
                for item in rem:
                    removed[item.get("name")] = version_key(n)

    check_extensions(reg, api, extensions, offered)

    profile_text = f" {profile} profile" if api.profiles else ""
    summary = f"{title} {version}{profile_text}"
    summary += f" with {', '.join(extensions)}" if extensions else ", no extension"
    args = f"--api {api.name} --version {version}" + (f" --profile {profile}" if api.profiles else "")
    if extensions:
        args += " --extensions " + ",".join(extensions)
    args += "".join(f" --add {group}:{command}" for group, command in additions)
    sel = Selection(api, profile, [], summary, "gen_glload.py " + args, removed)
    sel.groups = [Group(n, api) for n in numbers] + [Group(e, api) for e in extensions]
    for g in sel.groups:
        g.commands = sorted(set(group_requires(reg, sel, g, "command")))
    add_commands(reg, sel, additions)
    return sel


def check_extensions(reg, api, extensions, offered_for):
    """Raises GenError for an extension given twice, unknown to the registry, or one that
    offered_for(element, api) says is not the API's."""
    for i, name in enumerate(extensions):
        if name in extensions[:i]:
            raise GenError(f"{name} is given twice")
        ext = reg.extensions.get(name)
        if ext is None:
            hint = "" if name.startswith(api.extension_prefix) else \
                f" ({api.title}'s begin with {api.extension_prefix})"
            raise GenError(f"{name} is not an extension in {reg.path}{hint}")
        if not offered_for(ext, api):
            raise GenError(f"{name} is not an extension of {api.title} in {reg.path} "
                           f"(it is for {ext.get('supported')})")


def offered(ext, api):
    """Whether the registry offers the extension for the API (its description in apis.APIS). For
    OpenGL either mark will do, in either profile: "glcore" is incomplete (core contexts list
    many extensions marked "gl" alone), and what an extension requires for the compatibility
    profile alone is left out of a core selection by profile anyway."""
    supported = ext.get("supported", "").split("|")
    return api.name in supported or (api.name == "gl" and "glcore" in supported)


def add_commands(reg, sel, additions):
    groups = {g.name: g for g in sel.groups}
    for name, command in additions:
        what = f"--add {name}:{command}"
        group = groups.get(name)
        if group is None:
            raise GenError(f"{what}: the selection has no group {name}")
        if command not in reg.commands:
            raise GenError(f"{what}: {command} is not a command in {reg.path}")
        if command in group.commands:
            raise GenError(f"{what}: group {name} loads {command} already")
        group.commands = sorted(group.commands + [command])


def group_requires(reg, sel, group, tag):
    """Names of the <tag> elements that the group's feature or extension requires, less what a
    core profile removes from a version group."""
    source = reg.extensions[group.name] if group.is_extension else reg.features[sel.api.name][group.name]
    names = [e.get("name") for req in source.findall("require")
             if applies(req, sel.api.name, sel.profile)
             for e in req.findall(tag)]
    if not group.is_extension:
        names = [n for n in names if n not in sel.removed or sel.removed[n] < group.version]
    return [n for n in names if n not in sel.api.misdeclared]


def required_enums(reg, sel):
    names = dict.fromkeys(n for g in sel.groups for n in group_requires(reg, sel, g, "enum"))
    values = {}
    for name, api, value in reg.enums:
        if api in (None, sel.api.name):
            values.setdefault(name, value)
    return [(n, values[n]) for n in names if n in values]


def required_types(reg, sel):
    """The definitions of the registry's types that the selection's commands and groups name, in
    registry order. A type the registry names without defining it (a placeholder for GL's, X's
    or Windows' own) has none here. gl.xml's definitions must each name only types it defines
    before them."""
    api = sel.api.name
    types = {n: (t, requires) for n, a, t, requires in reg.types if a in (None, api)}
    wanted = set(t for g in sel.groups for t in group_requires(reg, sel, g, "type"))
    for c in sel.commands:
        wanted.update(reg.signature(c, api)[2])
    wanted &= set(types)
    uses = {}
    pending = list(wanted)
    while pending:  # a type's definition may name other types, or require one
        name = pending.pop()
        text, requires = types[name]
        if reg.strict:
            try:
                uses[name] = check_type(name, text, types)
            except DeclarationError as e:
                raise GenError(f"the registry {reg.path} is malformed: {e}") from None
        for dep in uses[name] if reg.strict else re.findall(r"\b\w+\b", text):
            if dep in types and dep not in wanted:
                wanted.add(dep)
                pending.append(dep)
        if requires in types and requires not in wanted:
            wanted.add(requires)
            pending.append(requires)
    order = [n for n, a, _, _ in reg.types if n in wanted and a in (None, api)]
    place = {n: i for i, n in enumerate(order)}
    for name in order:
        for dep in uses.get(name, []):
            if place[dep] >= place[name]:
                raise GenError(f"the registry {reg.path} is malformed: the definition of {name} "
                               f"names {dep}, which it defines later")
    return [types[n][0] for n in order if types[n][0].strip()]
