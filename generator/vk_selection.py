"""A Vulkan selection: its groups (the versions up to the one asked for, then the extensions in
the order given) and the declarations of vk_types.h, every type, enum value and constant those
groups need, the platforms' ones behind the registry's macros."""

import re

from declarations import DeclarationError, check_parameter, check_type
from registry import GenError, version_key
from selection import Group, Selection, add_commands, check_extensions
from vk_registry import CONSTANT, INTEGER

# A member's array bounds and bit width, after its name.
MEMBER_END = re.compile(r"((?:\[(?:[0-9]+|[A-Za-z_][A-Za-z0-9_]*)\])*)(?::([0-9]{1,2}))?")
# Apple's types, which Objective-C declares otherwise: the C part is what is checked.
OBJC_PART = re.compile(r"#ifdef __OBJC__\n.*?\n#else\n(.*?)\n#endif", re.S)


def compute(reg, api, version, profile, extensions, additions):
    """The groups of a selection; raises GenError for a bad one, in the words the other APIs use."""
    features = reg.features.get(api.name, {})
    if version not in features:
        known = ", ".join(sorted(features, key=version_key))
        raise GenError(f"{api.title} has no version {version} in {reg.path} (it has {known})")
    if profile is not None:
        raise GenError("--profile applies to --api gl only")
    check_extensions(reg, api, extensions, offered)
    numbers = sorted((n for n in features if version_key(n) <= version_key(version)), key=version_key)
    summary = f"{api.title} {version}" + (f" with {', '.join(extensions)}" if extensions
                                           else ", no extension")
    args = f"--api {api.name} --version {version}"
    if extensions:
        args += " --extensions " + ",".join(extensions)
    args += "".join(f" --add {group}:{command}" for group, command in additions)
    sel = Selection(api, None, [], summary, "gen_glload.py " + args, {})
    sel.groups = [Group(n, api) for n in numbers] + [Group(e, api) for e in extensions]
    sel.version = version_key(version)
    sel.extension_names = set(extensions)
    for g in sel.groups:
        g.commands = sorted({i.get("name") for block in blocks(reg, sel, g)
                             for i in block.findall("command")})
    add_commands(reg, sel, additions)
    return sel


def offered(ext, api):
    """Whether vk.xml offers the extension for Vulkan ("vulkan", not "disabled" or "vulkansc")."""
    return api.name in ext.get("supported", "").split(",")


def source(reg, sel, group):
    return reg.extensions[group.name] if group.is_extension else reg.features[sel.api.name][group.name]


def blocks(reg, sel, group):
    """The group's <require> blocks that hold for the selection: one that asks for a version or
    another extension counts where the selection has it."""
    for block in source(reg, sel, group).findall("require"):
        feature, extension = block.get("feature"), block.get("extension")
        if feature is not None and version_key(reg.feature_names.get(feature, "99.0")) > sel.version:
            continue
        if extension is not None and extension not in sel.extension_names:
            continue
        yield block


def platform_of(reg, group):
    """The macro a group's declarations stand behind, or None."""
    if not group.is_extension:
        return None
    platform = reg.extensions[group.name].get("platform")
    return reg.platforms[platform] if platform else None


def runs(items):
    """[(guard, item)] as runs of items that stand behind the same guard, a frozenset of macros
    (empty for none): each run's items, and its guard's macros as an item where it has one, for
    the template's #if around them."""
    result = []
    for guard, item in items:
        guard = [{"macros": sorted(guard)}] if guard else []
        if not result or result[-1]["guard"] != guard:
            result.append({"guard": guard, "items": []})
        result[-1]["items"].append(item)
    return result


def snake(type_name):
    """VkFormatFeatureFlagBits as its values begin: VK_FORMAT_FEATURE_FLAG_BITS."""
    return re.sub(r"([a-z0-9])([A-Z])", r"\1_\2", type_name).upper()


def max_enum_name(reg, type_name):
    for tag in reg.tags:
        if type_name.endswith(tag) and type_name[:-len(tag)][-1:].islower():
            return snake(type_name[:-len(tag)]) + "_MAX_ENUM_" + tag
    return snake(type_name) + "_MAX_ENUM"


class Declarations:
    """What vk_types.h declares for a selection, worked out type by type."""

    def __init__(self, reg, sel):
        self.reg, self.sel = reg, sel
        self.guards = {}  # type or constant name -> set of macros (None: wanted unguarded)
        self.added = {}  # enum type -> {name: value text} the groups add to it
        self.value_guards = {}  # an added value's name -> the macros of the groups adding it
        names = reg.type_names()
        self.known = {}
        for group in sel.groups:
            guard = platform_of(reg, group)
            wanted = []
            for block in blocks(reg, sel, group):
                for item in block:
                    name = item.get("name")
                    if item.tag == "type":
                        wanted.append(name)
                    elif item.tag == "enum" and item.get("extends"):
                        self.add_value(item, group)
                    elif item.tag == "enum":
                        wanted.append(name)
            for c in group.commands:
                wanted += reg.signature(c)[2]
            self.want(wanted, guard, names)

    def add_value(self, item, group):
        # An extension's values are numbered in its own block, unless they say another's.
        number = source(self.reg, self.sel, group).get("number") if group.is_extension else None
        name, extends = item.get("name"), item.get("extends")
        value = self.reg._value(item, name, number, False)
        # One C name each: a value of one enum only, never a type's or a constant's.
        owner = self.reg.enum_owner.get(name, extends) or "the constants"
        owner = next((t for t, v in self.added.items() if name in v and t != extends), owner)
        if owner != extends or name in self.reg.types:
            raise self.error(f"{name} is added to {extends}, but is "
                             + ("a type" if name in self.reg.types else f"a value of {owner}"))
        values = self.added.setdefault(extends, {})
        self.value_guards.setdefault(item.get("name"), set()).add(platform_of(self.reg, group))
        if values.setdefault(name, value) != value:
            raise self.error(f"{name} is given two values")

    def want(self, names, guard, known_types):
        pending = list(names)
        while pending:
            name = pending.pop()
            if name in self.reg.constants or name in self.reg.enum_owner:
                marks = self.guards.setdefault(name, set())
                if guard not in marks:
                    marks.add(guard)
                    value = self.reg.constants.get(name)
                    if value is not None and re.fullmatch(r"[A-Za-z_]\w*", value):
                        pending.append(value)
                continue
            t = self.reg.types.get(name)
            if t is None:
                continue
            marks = self.guards.setdefault(name, set())
            if guard in marks:
                continue
            marks.add(guard)
            pending += t.names
            pending += [n for n in (t.alias, t.requires, t.bitvalues) if n]

    def guard(self, name):
        marks = self.guards[name]
        return frozenset() if None in marks else frozenset(marks)

    def wanted(self, category):
        return [n for n in self.reg.type_order
                if n in self.guards and self.reg.types[n].category == category]

    def error(self, text):
        return GenError(f"the registry {self.reg.path} is malformed: {text}")

    def constants(self):
        """The constants and the extensions' own values (names and versions), in runs."""
        items = []
        for name in self.reg.constants:
            if name in self.guards:
                items.append((self.guard(name), {"name": name, "value": self.reg.constants[name]}))
        for group in self.sel.groups:
            for block in blocks(self.reg, self.sel, group):
                for e in block.findall("enum"):
                    if e.get("extends") is None and e.get("name") not in self.reg.enum_owner \
                            and e.get("name") not in self.reg.constants:
                        value = self.reg._value(e, e.get("name"), None, True)
                        if not (INTEGER.fullmatch(value) or CONSTANT.fullmatch(value)):
                            raise self.error(f"the enum {e.get('name')} has the value '{value}'")
                        items.append((frozenset([platform_of(self.reg, group)]) - {None},
                                      {"name": e.get("name"), "value": value}))
        seen, unique = set(), []
        for guard, item in items:
            if item["name"] not in seen:
                seen.add(item["name"])
                unique.append((guard, item))
        defined = {item["name"] for _, item in unique} | set(self.reg.enum_owner)
        for guard, item in unique:
            if re.fullmatch(r"[A-Za-z_]\w*", item["value"]) and item["value"] not in defined:
                raise self.error(f"{item['name']} is another name of '{item['value']}', which it "
                                 "does not define")
        return runs(unique)

    def includes(self):
        """The platforms' headers that the wanted types of theirs come from."""
        items = []
        for name in self.wanted(None):
            t = self.reg.types[name]
            if t.requires and t.requires != "vk_platform" and t.requires in self.reg.types:
                self.guards.setdefault(t.requires, set()).update(self.guards[name])
        for name in self.wanted("include"):
            if name != "vk_platform":
                if not re.fullmatch(r"[A-Za-z0-9_][A-Za-z0-9_./-]*\.h", name) or ".." in name:
                    raise self.error(f"the header '{name}' cannot be included")
                items.append((self.guard(name), {"header": name}))
        return runs(items)

    def checked(self, name, text):
        """text, a definition the registry writes as C, once it is found to define name alone."""
        try:
            check_type(name, OBJC_PART.sub(r"\1", text).replace("VKAPI_PTR", "GLLOAD_APIENTRY"),
                       self.reg.type_names())
        except DeclarationError as e:
            raise self.error(str(e)) from None
        return text

    def basetypes(self):
        items = []
        for name in self.wanted("basetype"):
            t = self.reg.types[name]
            text = "".join(t.elem.itertext()).strip()
            decl = "struct " + name if text.startswith("struct ") else name
            items.append((self.guard(name), {"text": self.checked(decl, text)}))
        return runs(items)

    def handles(self):
        items = []
        for name in self.wanted("handle"):
            t = self.reg.types[name]
            if t.alias is not None:
                continue
            kind = "".join(c.text or "" for c in t.elem.findall("type")).strip()
            if kind not in ("VK_DEFINE_HANDLE", "VK_DEFINE_NON_DISPATCHABLE_HANDLE"):
                raise self.error(f"the handle {name} is defined with '{kind}'")
            items.append((self.guard(name), {"kind": kind, "name": name}))
        return runs(items)

    def enum_values(self, name):
        """The values of an enum type, its own then the groups', then the other names of values,
        each after the value it names."""
        kind, width, own = self.reg.enum_types.get(name, ("enum", 32, []))
        values = list(own) + [v for v in self.added.get(name, {}).items()
                              if v[0] not in dict(own)]
        plain = [(n, v) for n, v in values if not isinstance(v, str) or not re.fullmatch(r"[A-Za-z_]\w*", v)]
        aliases = [(n, v) for n, v in values if (n, v) not in plain]
        done = {n for n, _ in plain}
        while aliases:
            ready = [(n, v) for n, v in aliases if v in done]
            if not ready:
                # Another name of a value of a version or extension the selection lacks: the
                # value itself.
                n, v = aliases[0]
                ready = [(n, self.value_of(name, v))]
                aliases = aliases[1:]
            else:
                aliases = [a for a in aliases if a not in ready]
            plain += ready
            done.update(n for n, _ in ready)
        return width, [(self.value_guard(n), n, self.spelled(v, width)) for n, v in plain]

    def value_guard(self, name):
        marks = self.value_guards.get(name, {None})
        return frozenset() if None in marks else frozenset(marks)

    def value_of(self, enum_type, name, depth=0):
        """The value of an enum value of enum_type that the selection does not have."""
        for block_values in [self.reg.enum_types.get(enum_type, ("", 32, []))[2]]:
            for n, v in block_values:
                if n == name:
                    return v if not isinstance(v, str) or not re.fullmatch(r"[A-Za-z_]\w*", v) \
                        or depth > 8 else self.value_of(enum_type, v, depth + 1)
        for groups in (self.reg.features.get(self.sel.api.name, {}).values(),
                       self.reg.extensions.values()):
            for elem in groups:
                for e in elem.iter("enum"):
                    if e.get("name") == name and e.get("extends") == enum_type:
                        number = elem.get("number") if elem.tag == "extension" else None
                        v = self.reg._value(e, name, number, False)
                        if isinstance(v, str) and re.fullmatch(r"[A-Za-z_]\w*", v) and depth <= 8:
                            return self.value_of(enum_type, v, depth + 1)
                        return v
        raise self.error(f"the enum value {name} of {enum_type} is not defined")

    @staticmethod
    def spelled(value, width):
        if isinstance(value, int):  # a bit
            return f"0x{1 << value:016X}ULL" if width == 64 else f"0x{1 << value:08X}"
        if width == 64 and INTEGER.fullmatch(value) and not value.startswith("-"):
            return value + "ULL"
        return value

    def enums(self):
        items = []
        for name in self.wanted("enum"):
            t = self.reg.types[name]
            if t.alias is not None:
                continue
            width, values = self.enum_values(name)
            # A 64-bit one is a type and constants of it, a 32-bit one a C enum.
            items.append((self.guard(name), {
                "name": name, "wide": [{}] if width == 64 else [],
                "values": runs([(g, {"name": n, "value": v}) for g, n, v in values]),
                "max_name": max_enum_name(self.reg, name)}))
        return runs(items)

    def bitmasks(self):
        items = []
        for name in self.wanted("bitmask"):
            t = self.reg.types[name]
            if t.alias is not None:
                continue
            base = "".join(c.text or "" for c in t.elem.findall("type")).strip()
            if base not in ("VkFlags", "VkFlags64"):
                raise self.error(f"the bitmask {name} is of the type '{base}'")
            items.append((self.guard(name), {"base": base, "name": name}))
        return runs(items)

    def aggregates(self):
        return [n for n in self.wanted("struct") + self.wanted("union")
                if self.reg.types[n].alias is None]

    def forward_declarations(self):
        return runs([(self.guard(n), {"category": self.reg.types[n].category, "name": n})
                     for n in self.reg.type_order if n in set(self.aggregates())])

    def aliases(self):
        """Other names of types, once what they name is declared."""
        items = []
        for name in self.reg.type_order:
            t = self.reg.types[name]
            if name in self.guards and t.alias is not None and t.category != "funcpointer":
                if t.alias not in self.reg.types:
                    raise self.error(f"the type {name} is another name of '{t.alias}', which it "
                                     "does not define")
                items.append((self.guard(name), {"alias": t.alias, "name": name}))
        # An alias of an alias comes after the one it names.
        order = {n: i for i, n in enumerate(self.reg.type_order)}
        placed, result = set(), []
        pending = sorted(items, key=lambda item: order[item[1]["name"]])
        for _ in range(len(pending) + 1):
            rest = []
            for item in pending:
                target = item[1]["alias"]
                if self.reg.types[target].alias is None or target in placed:
                    result.append(item)
                    placed.add(item[1]["name"])
                else:
                    rest.append(item)
            pending = rest
        if pending:
            raise self.error("its types' other names name one another")
        return runs(result)

    def funcpointers(self):
        items = []
        for name in self.wanted("funcpointer"):
            t = self.reg.types[name]
            text = " ".join("".join(t.elem.itertext()).split())
            items.append((self.guard(name), {"text": self.checked(name, text)}))
        return runs(items)

    def member(self, owner, text, name):
        """A member's declaration, once it is found to be one of C."""
        head, _, tail = text.rpartition(name)
        m = MEMBER_END.fullmatch(tail.replace(" ", ""))
        if not head or m is None:
            raise self.error(f"the member {name} of {owner} is declared '{text}'")
        for bound in re.findall(r"\[([A-Za-z_]\w*)\]", m.group(1)):
            if bound not in self.guards:
                raise self.error(f"the member {name} of {owner} has the bound '{bound}', which "
                                 "the registry does not define")
        try:
            check_parameter(owner, (head + name).strip(), name, self.reg.type_names(), self.known)
        except DeclarationError as e:
            raise self.error(str(e)) from None
        return text

    def definitions(self):
        """The structures and unions, each after those it holds by value."""
        wanted = self.aggregates()
        order, placed, visiting = [], set(), set()

        def place(name):
            if name in placed:
                return
            if name in visiting:
                raise self.error(f"{name} holds itself")
            visiting.add(name)
            for _, _, member_type, by_value in self.reg.types[name].members:
                target = member_type
                while target in self.reg.types and self.reg.types[target].alias is not None:
                    target = self.reg.types[target].alias
                if by_value and target in wanted_set:
                    place(target)
            visiting.discard(name)
            placed.add(name)
            order.append(name)

        wanted_set = set(wanted)
        for name in wanted:
            place(name)
        items = []
        for name in order:
            t = self.reg.types[name]
            if not t.members:
                raise self.error(f"the {t.category} {name} has no members")
            members = [{"text": self.member(name, text, member)} for text, member, _, _ in t.members]
            items.append((self.guard(name), {"category": t.category, "name": name,
                                             "members": members}))
        return runs(items)


def pfn_types(reg, sel, declarations):
    """A pointer type for each command, PFN_ and its name, behind its groups' platforms."""
    guards = {}
    for g in sel.groups:
        for c in g.commands:
            guards.setdefault(c, set()).add(platform_of(reg, g))
    items = []
    for c in sel.commands:
        ret, params, _ = reg.signature(c)
        guard = frozenset() if None in guards[c] else frozenset(guards[c])
        items.append((guard, {"ret": ret, "name": c, "params": ", ".join(params) or "void"}))
    return runs(items)


def header_version(reg):
    """The registry's header version, VK_HEADER_VERSION."""
    t = reg.types.get("VK_HEADER_VERSION")
    m = re.search(r"#define\s+VK_HEADER_VERSION\s+([0-9]{1,6})\s*$", "".join(t.elem.itertext())) \
        if t is not None else None
    if m is None:
        raise GenError(f"the registry {reg.path} is malformed: it has no VK_HEADER_VERSION")
    return m.group(1)


def values(reg, sel):
    """What vk_types.h.in's placeholders stand for, but the notes."""
    d = Declarations(reg, sel)
    features = reg.features[sel.api.name]
    # The registry's version, whatever the selection's: the header's complete version says which
    # declarations it was made from.
    highest = max(version_key(n) for n in features)
    constants = d.constants()
    return {
        "header_version": header_version(reg),
        "highest_version": f"{highest[0]}, {highest[1]}",
        "api_versions": [{"suffix": g.suffix, "major": g.version[0], "minor": g.version[1]}
                         for g in sel.groups if not g.is_extension],
        # A platform's extension is defined only where its declarations are.
        "feature_macros": runs([
            (frozenset([platform_of(reg, g)]) - {None},
             {"name": g.name if g.is_extension else features[g.name].get("name")})
            for g in sel.groups]),
        "includes": d.includes(),
        "constants": constants,
        "basetypes": d.basetypes(),
        "handles": d.handles(),
        "enums": d.enums(),
        "bitmasks": d.bitmasks(),
        "forward_declarations": d.forward_declarations(),
        "type_aliases": d.aliases(),
        "funcpointers": d.funcpointers(),
        "definitions": d.definitions(),
        "pfn_types": pfn_types(reg, sel, d),
    }
