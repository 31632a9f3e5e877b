"""Reading Vulkan's registry, vk.xml: its types by category, its enums with the values extensions
add to them, its commands with the level each is loaded at, its features and its extensions.

vk.xml describes its structures member by member and its enums value by value, where gl.xml
writes C; what it does write as C (defines, base types, function pointers) is kept as it stands.
A registry the generator cannot make a compiling header from is turned away as in registry.py,
as a GenError with one line saying why: a file that is not a regular one, XML that is not
Vulkan's registry, an element without the name or value it needs, a name C cannot use, a type,
enum value, command, feature or extension defined twice (or one enum value defined twice with
two values), a reference to one the registry does not define, or an extension's enum value whose
offset is not a number."""

import re

from declarations import check_parameter, check_return
from registry import (C_NAME, IDENTIFIER, Command, GenError, Malformed, copyright_line, named,
                      only_child, read_features, read_into, text_before_name)

NAME = re.compile(IDENTIFIER)  # a type's: void and int are the registry's types too
C_NAME_PATTERN = re.compile(C_NAME)  # what the header declares: enums, members
COMMAND_NAME = re.compile(r"vk[A-Z][A-Za-z0-9_]*")
# Extension enum values: 1000000000 + (extension number - 1) * 1000 + offset.
EXTENSION_BASE = 1000000000
EXTENSION_BLOCK = 1000
INTEGER = re.compile(r"-?(0[xX][0-9A-Fa-f]{1,16}|0|[1-9][0-9]{0,19})")
# What the registry's constants are besides integers: (~0U), (~0ULL), (~1U), 1000.0F, and the
# names of extensions as strings.
CONSTANT = re.compile(r"\(~[0-9]U(LL)?\)|[0-9]+\.[0-9]+F|\"[A-Za-z0-9_]+\"|" + IDENTIFIER)
TYPE_CATEGORIES = {"include", "define", "basetype", "bitmask", "handle", "enum", "funcpointer",
                   "struct", "union"}
# The handles a command's first parameter names, and the level it is loaded at for each.
INSTANCE_HANDLES = {"VkInstance", "VkPhysicalDevice"}
DEVICE_HANDLES = {"VkDevice", "VkQueue", "VkCommandBuffer"}
# The one command the loader is handed; every other is found through it.
ENTRY_COMMAND = "vkGetInstanceProcAddr"


def element_text(elem, skip=("comment",)):
    """An element's text and its children's, with the children named in skip left out."""
    parts = [elem.text or ""]
    for child in elem:
        if child.tag not in skip:
            parts.append(child.text or "")
        parts.append(child.tail or "")
    return "".join(parts)



def check_parameter_names(name, text):
    """A function pointer type's parameters, from its C text, have names of their own."""
    params = text.split(")(", 1)[1].rsplit(")", 1)[0] if ")(" in text else ""
    seen = set()
    for part in params.split(","):
        words = re.findall(IDENTIFIER, part)
        if len(words) < 2:  # "void", or no parameter
            continue
        if words[-1] in seen:
            raise Malformed(f"{name} has two parameters named '{words[-1]}'")
        seen.add(words[-1])

class VkType:
    def __init__(self, name, category, elem):
        self.name = name
        self.category = category  # one of TYPE_CATEGORIES, or None for a platform's own type
        self.elem = elem
        self.alias = elem.get("alias")
        self.requires = elem.get("requires")  # an include, or a bitmask's bits
        self.bitvalues = elem.get("bitvalues")  # a 64-bit bitmask's bits
        self.members = []  # (declaration, name, the type it names, by value) of a struct or union
        self.names = []  # every registry type its text names


class VkCommand(Command):
    """One <command>: its name, the command it is another name of, and its signature."""

    def __init__(self, elem):
        self.elem = elem
        self.alias = elem.get("alias")
        if self.alias is not None:
            self.name = elem.get("name") or ""
            self.proto = None
        else:
            self.proto = only_child(elem, "proto", "a <command>")
            self.name = (only_child(self.proto, "name", "a <proto>").text or "").strip()
        if not COMMAND_NAME.fullmatch(self.name):
            raise Malformed(f"a command is named '{self.name}', which glload cannot write")
        params = elem.findall("param")
        self.first_type = None
        if params and params[0].find("type") is not None:
            self.first_type = (params[0].find("type").text or "").strip()
        self._signature = None

    def _read(self, types, known):
        ret = " ".join(text_before_name(self.proto).split())
        used = list(check_return(self.name, ret, types, known))
        params, names = [], set()
        for p in self.elem.findall("param"):
            name_elem = p.find("name")
            if name_elem is None:
                raise Malformed(f"a parameter of {self.name} has no <name>")
            name = (name_elem.text or "").strip()
            if name in names:
                raise Malformed(f"{self.name} has two parameters named '{name}'")
            names.add(name)
            text = " ".join(element_text(p).split())
            used += check_parameter(self.name, text, name, types, known)
            params.append(text)
        return ret, params, used


class VkRegistry:
    def __init__(self, path, api):
        self.path = path
        self.name = api.registry_name
        def has_versions(root):
            if not any(api.name in (f.get("api") or "").split(",") for f in root.findall("feature")):
                raise GenError(f"cannot read the registry {path}: it is not {api.registry_title} "
                               f"(it has no version of {api.title})")

        read_into(self, path, api, has_versions)

    def _read(self, root, data):
        self.copyright = copyright_line(data)

        # Platforms: the macro each one's declarations stand behind.
        self.platforms = {}
        for block in root.findall("platforms"):
            for p in block.findall("platform"):
                name = named(p, "the <platforms>", NAME)
                protect = p.get("protect")
                if protect is None or not NAME.fullmatch(protect):
                    raise Malformed(f"the platform {name} has no macro to stand behind")
                self.platforms[name] = protect
        # A vendor tag without a name tags nothing.
        self.tags = {t.get("name") for block in root.findall("tags") for t in block.findall("tag")
                     if t.get("name")}

        self.types = {}  # name -> VkType
        self.type_order = []
        for t in root.find("types"):
            if t.tag != "type":
                continue
            category = t.get("category")
            if category is not None and category not in TYPE_CATEGORIES:
                raise Malformed(f"a type has the category '{category}'")
            name = t.get("name")
            if name is None:
                name = (only_child(t, "name", f"a <type> of the category {category}").text or "").strip()
            if not NAME.fullmatch(name) and category != "include":
                raise Malformed(f"a type is named '{name}', which glload cannot write")
            if name in self.types:
                raise Malformed(f"the type {name} is defined twice")
            # Without a category a type is C's or a platform's own, declared elsewhere: a name
            # alone. One with a definition has lost its category, and nothing would declare it.
            if category is None and (len(t) or (t.text or "").strip()):
                raise Malformed(f"the type {name} has a definition but no category")
            vt = VkType(name, category, t)
            if category in ("struct", "union") and vt.alias is None:
                for member in t.findall("member"):
                    member_name = (only_child(member, "name", f"a member of {name}").text or "").strip()
                    if not C_NAME_PATTERN.fullmatch(member_name):
                        raise Malformed(f"{name} has a member named '{member_name}'")
                    if any(m[1] == member_name for m in vt.members):
                        raise Malformed(f"{name} has two members named '{member_name}'")
                    type_elem = member.find("type")
                    if type_elem is None:
                        raise Malformed(f"the member {member_name} of {name} has no <type>")
                    member_type = (type_elem.text or "").strip()
                    text = " ".join(element_text(member).split())
                    # By value unless a pointer follows the type's name.
                    after_type = (type_elem.tail or "").split(member_name)[0]
                    by_value = "*" not in after_type
                    vt.members.append((text, member_name, member_type, by_value))
                    vt.names.append(member_type)
                    for bound in member.findall("enum"):
                        vt.names.append((bound.text or "").strip())
            else:
                vt.names = [(c.text or "").strip() for c in t.findall("type")]
                if category == "funcpointer":
                    check_parameter_names(name, " ".join(element_text(t).split()))
            self.types[name] = vt
            self.type_order.append(name)

        # Enum blocks: the values each enum type has of its own, and the registry's constants.
        self.enum_types = {}  # type name -> (kind "enum" or "bitmask", bit width, [(name, value)])
        self.constants = {}  # name -> value text or the name it is another name of
        self.enum_owner = {}  # value name -> the enum type it belongs to, or None for a constant
        for block in root.findall("enums"):
            block_name = named(block, "the registry", NAME) if block.get("name") != "API Constants" \
                else None
            kind = block.get("type")
            if block_name is not None and kind not in ("enum", "bitmask"):
                raise Malformed(f"the enums {block_name} have the type '{kind}'")
            if block_name is not None and block_name in self.enum_types:
                raise Malformed(f"the enums {block_name} are defined twice")
            width = int(block.get("bitwidth", "32")) if block_name else 32
            if width not in (32, 64):
                raise Malformed(f"the enums {block_name} are {width} bits wide")
            values = []
            for e in block.findall("enum"):
                name = named(e, f"the enums {block_name or 'API Constants'}", NAME)
                if name in self.enum_owner:
                    raise Malformed(f"the enum {name} is defined twice")
                if name in self.types:
                    raise Malformed(f"the enum {name} takes the name of a type")
                self.enum_owner[name] = block_name
                value = self._value(e, name, None, block_name is None)
                if block_name is None:
                    self.constants[name] = value
                else:
                    values.append((name, value))
            if block_name is not None:
                self.enum_types[block_name] = (kind, width, values)

        self.commands = {}
        for c in root.find("commands"):
            if c.tag != "command":
                continue
            command = VkCommand(c)
            if command.name in self.commands:
                raise Malformed(f"the command {command.name} is defined twice")
            self.commands[command.name] = command
        for command in self.commands.values():
            seen = {command.name}
            while command.alias is not None:
                if command.alias not in self.commands:
                    raise Malformed(f"the command {command.name} is another name of "
                                    f"'{command.alias}', which it does not define")
                if command.alias in seen:
                    raise Malformed(f"the command {command.name} is another name of itself")
                seen.add(command.alias)
                command = self.commands[command.alias]

        self.features = read_features(root, r"[a-z0-9,]+",
                                      lambda f, what: self._check_references(f, what, None))
        self.feature_names = {f.get("name"): n for fs in self.features.values() for n, f in fs.items()}

        self.extensions = {}
        for e in root.find("extensions"):
            if e.tag != "extension":
                continue
            name = named(e, "the <extensions>", NAME)
            if name in self.extensions:
                raise Malformed(f"the extension {name} is defined twice")
            number = e.get("number")
            if number is None or not re.fullmatch(r"[1-9][0-9]{0,5}", number):
                raise Malformed(f"the extension {name} has the number '{number}'")
            if e.get("type") not in (None, "instance", "device"):
                raise Malformed(f"the extension {name} is of the type '{e.get('type')}'")
            platform = e.get("platform")
            if platform is not None and platform not in self.platforms:
                raise Malformed(f"the extension {name} is for the platform '{platform}', which it "
                                "does not define")
            self.extensions[name] = e
        for name, e in self.extensions.items():
            self._check_references(e, name, int(e.get("number")))

    def _value(self, e, name, extension_number, constant):
        """The C text of an enum's value: its value, its bit, its offset among the extension's
        values, or the name it is another name of."""
        if not C_NAME_PATTERN.fullmatch(name):
            raise Malformed(f"an enum is named '{name}', which glload cannot write")
        if e.get("alias") is not None:
            if not C_NAME_PATTERN.fullmatch(e.get("alias")):
                raise Malformed(f"the enum {name} is another name of '{e.get('alias')}'")
            return e.get("alias")
        if e.get("bitpos") is not None:
            bit = e.get("bitpos")
            if not re.fullmatch(r"[0-9]{1,2}", bit) or int(bit) > 63:
                raise Malformed(f"the enum {name} has the bit '{bit}'")
            return int(bit)
        if e.get("offset") is not None:
            offset, number = e.get("offset"), e.get("extnumber") or extension_number
            if not re.fullmatch(r"[0-9]{1,3}", offset) or number is None or \
                    not re.fullmatch(r"[1-9][0-9]{0,5}", str(number)):
                raise Malformed(f"the enum {name} has the offset '{offset}' in the extension "
                                f"'{number}'")
            value = EXTENSION_BASE + (int(number) - 1) * EXTENSION_BLOCK + int(offset)
            return str(-value if e.get("dir") == "-" else value)
        value = e.get("value")
        if value is None:
            raise Malformed(f"the enum {name} has no value")
        if not (INTEGER.fullmatch(value) or constant and CONSTANT.fullmatch(value)):
            raise Malformed(f"the enum {name} has the value '{value}'")
        return value

    def _check_references(self, elem, owner, extension_number):
        """Every command and type the feature or extension names is defined, and every enum value
        it adds to an enum type is well formed."""
        for block in elem:
            if block.tag not in ("require", "remove"):
                continue
            for item in block:
                if item.tag not in ("command", "type", "enum"):
                    continue
                name = item.get("name")
                if name is None:
                    raise Malformed(f"a <{item.tag}> in {owner} has no name")
                if item.tag == "command" and name not in self.commands:
                    raise Malformed(f"{owner} names the command '{name}', which it does not define")
                if item.tag == "type" and name not in self.types:
                    raise Malformed(f"{owner} names the type '{name}', which it does not define")
                if item.tag == "enum":
                    extends = item.get("extends")
                    if extends is not None and extends not in self.enum_types:
                        raise Malformed(f"{owner} adds {name} to '{extends}', which is no enum type")
                    if extends is not None or item.get("value") is not None or \
                            item.get("alias") is not None:
                        self._value(item, name, extension_number, extends is None)
                    elif name not in self.enum_owner:
                        raise Malformed(f"{owner} names the enum '{name}', which it does not define")

    def command_level(self, name):
        """Where a command is found: "global" (through vkGetInstanceProcAddr without an
        instance), "instance" or "device", by the handle its first parameter is."""
        command = self.target(name)
        if command.name == ENTRY_COMMAND:
            return "global"
        if command.first_type in DEVICE_HANDLES:
            return "device"
        if command.first_type in INSTANCE_HANDLES:
            return "instance"
        return "global"

    def target(self, name):
        """The command that name is, or is another name of."""
        command = self.commands[name]
        while command.alias is not None:
            command = self.commands[command.alias]
        return command

    def type_names(self):
        """The names a declaration may use: every registry type, none of which stands for void."""
        return dict.fromkeys(self.types, False)

    def signature(self, name):
        """(return type, [parameter declarations], [registry types named]) of a command, an alias
        taking its target's."""
        command = self.target(name)
        if not hasattr(self, "_known"):
            self._known, self._names = {}, self.type_names()
        try:
            return command.signature(self._names, self._known)
        except Malformed as e:
            raise GenError(f"the registry {self.path} is malformed: {e}") from None

    def describe(self):
        return f"{self.name} with SHA-256 {self.sha256}"
