"""What a selection holds: its command groups in load order, computed from the registry, and the
types and enum values those groups need."""

import re

from declarations import DeclarationError, check_type
from registry import API_TITLES, GenError, applies, version_key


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

    def __init__(self, api, profile, groups, summary, origin, removed):
        self.api = api
        self.profile = profile  # None for OpenGL ES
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
    additions are (group name, command) pairs: commands a group loads beyond the registry's."""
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
    args += "".join(f" --add {group}:{command}" for group, command in additions)
    sel = Selection(api, profile, [], summary, "made by gen_glload.py " + args, removed)
    sel.groups = [Group(n) for n in numbers] + [Group(e) for e in extensions]
    for g in sel.groups:
        g.commands = sorted(set(group_requires(reg, sel, g, "command")))
    add_commands(reg, sel, additions)
    return sel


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
    """The definitions of the GL types the selection's commands and groups name, in registry
    order; each must name only types defined before it."""
    available = {n: t for n, api, t in reg.types if api in (None, sel.api)}
    wanted = set(t for g in sel.groups for t in group_requires(reg, sel, g, "type"))
    for c in sel.commands:
        wanted.update(reg.signature(c, sel.api)[2])
    wanted &= set(available)
    uses = {}
    pending = list(wanted)
    while pending:  # a type's definition may name other GL types
        name = pending.pop()
        try:
            uses[name] = check_type(name, available[name], available)
        except DeclarationError as e:
            raise GenError(f"the registry {reg.path} is malformed: {e}") from None
        for dep in uses[name]:
            if dep not in wanted:
                wanted.add(dep)
                pending.append(dep)
    order = [n for n, api, t in reg.types if n in wanted and api in (None, sel.api)]
    place = {n: i for i, n in enumerate(order)}
    for name in order:
        for dep in uses[name]:
            if place[dep] >= place[name]:
                raise GenError(f"the registry {reg.path} is malformed: the definition of {name} "
                               f"names {dep}, which it defines later")
    return [available[n] for n in order]
