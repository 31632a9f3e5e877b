"""Reading a Khronos registry (gl.xml, glx.xml, wgl.xml, egl.xml): its types, enums, commands,
features and extensions.

A registry the generator cannot make compiling headers from is turned away, as a GenError with
one line saying why: a file that is not a regular one (a FIFO, a device or a directory is not
read at all), XML that is not a registry, an element without the name or value it needs, a name
that is not one C can use, a command, enum, type, feature or extension defined twice, a
reference to one the registry does not define, an enum value that is not an integer (or, in a
window-system API's registry, a string or a cast of one). The declarations a selection writes
out are checked when it is made (declarations.py): every type a command names must be one the
registry defines; gl.xml's type definitions, which glload's own headers carry, must moreover be
of the part of C that gl.xml uses, and name only types defined before them. A window-system
API's types are the platform's own or defined with its headers' help (X11, <windows.h>, EGL's
platform header), which only a compiler for that platform can check."""

import hashlib
import os
import re
import stat
import xml.etree.ElementTree as ET

from declarations import DeclarationError, check_parameter, check_return

MAX_REGISTRY_BYTES = 64 << 20  # far beyond any OpenGL registry, and within what memory holds


class GenError(Exception):
    """A selection, registry or template the generator cannot work from; its text is the
    one-line message."""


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
    "khronos_utime_nanoseconds_t": "uint64_t",
    "khronos_stime_nanoseconds_t": "int64_t",
}
KHRONOS_NAME = re.compile(r"\bkhronos_\w+\b")

# Types whose definition is an include of the platform's integer types, which glload's headers
# take from <stdint.h> instead.
REPLACED_TYPES = {"khrplatform", "inttypes"}

# The names glload writes: a command becomes gl_slot_<name> and GlProc_<name>, an extension
# GL_<suffix> the flag gl_has_<suffix>, an enum a macro, a type a typedef name. gl.xml's names
# follow its own rules; a window-system registry's may be any C names (WGL's base has
# ChoosePixelFormat, EGL's types wl_display).
IDENTIFIER = r"[A-Za-z_][A-Za-z0-9_]*"
# The words C and C++ keep for themselves: a name the headers declare cannot be one of them.
KEYWORDS = (
    "_Alignas _Alignof _Atomic _Bool _Complex _Generic _Imaginary _Noreturn _Static_assert "
    "_Thread_local alignas alignof and and_eq asm auto bitand bitor bool break case catch char "
    "char16_t char32_t char8_t class co_await co_return co_yield compl concept const const_cast "
    "consteval constexpr constinit continue decltype default delete do double dynamic_cast else "
    "enum explicit export extern false float for friend goto if inline int long mutable namespace "
    "new noexcept not not_eq nullptr operator or or_eq private protected public register "
    "reinterpret_cast requires restrict return short signed sizeof static static_assert "
    "static_cast struct switch template this thread_local throw true try typedef typeid typename "
    "union unsigned using virtual void volatile wchar_t while xor xor_eq").split()
# A name C can declare, as a whole (fullmatch): an identifier that is not a keyword.
C_NAME = r"(?!(?:" + "|".join(KEYWORDS) + r")\b)" + IDENTIFIER
GL_NAMES = {
    "command": re.compile(r"gl[A-Z0-9][A-Za-z0-9_]*"),
    "enum": re.compile(r"GL_[A-Za-z0-9_]+"),
    "type": re.compile(r"GL(?!LOAD)[A-Za-z0-9][A-Za-z0-9_]*|struct " + IDENTIFIER),
}
ANY_NAMES = {
    "command": re.compile(C_NAME),
    "enum": re.compile(C_NAME),
    "type": re.compile(IDENTIFIER + "|struct " + IDENTIFIER),  # int, void: the registries' own
}
FEATURE_NUMBER = re.compile(r"(0|[1-9][0-9]{0,3})\.(0|[1-9][0-9]{0,3})")
ENUM_VALUE = re.compile(r"-?(0[xX][0-9A-Fa-f]{1,16}|0|[1-9][0-9]{0,19})")
# What a window-system registry's enums may also be: a string, or a cast of an integer to one of
# its types, as EGL's EGL_CAST(EGLint,-1).
OTHER_ENUM_VALUE = re.compile(r'"[ !#-\[\]-~]*"|[A-Z_]+\(' + IDENTIFIER + r",-?[0-9]{1,20}\)")
ENUM_SUFFIXES = {None: "", "u": "u", "ull": "ull"}
# A type definition that only renames another type: "typedef void GLvoid;".
PLAIN_TYPEDEF = re.compile(r"\s*typedef\s+(\w+)\s+(\w+)\s*;\s*")
# Macros glload's own headers define, which no enum of the registry may take.
RESERVED_ENUMS = {"GL_LOADER_GROUP_COUNT", "GL_LOADER_COMMAND_COUNT"}


class Malformed(Exception):
    """What is wrong with the registry, in a few words."""


def read_regular_file(path, limit):
    """The bytes of a regular file of at most limit bytes. Anything else is refused before it is
    read, so that a FIFO, a device or a directory named by mistake cannot block or flood."""
    try:
        info = os.stat(path)
        if not stat.S_ISREG(info.st_mode):
            raise GenError("it is a directory" if stat.S_ISDIR(info.st_mode) else "it is not a regular file")
        if info.st_size > limit:
            raise GenError(f"it is larger than {limit >> 20} MiB")
        # Opened without blocking, and checked again, in case the file changed in between.
        fd = os.open(path, os.O_RDONLY | getattr(os, "O_NONBLOCK", 0) | getattr(os, "O_BINARY", 0))
        try:
            if not stat.S_ISREG(os.fstat(fd).st_mode):
                raise GenError("it is not a regular file")
            with os.fdopen(fd, "rb", closefd=False) as f:
                data = f.read(limit + 1)
        finally:
            os.close(fd)
    except OSError as e:
        raise GenError(e.strerror or str(e)) from None
    if len(data) > limit:
        raise GenError(f"it is larger than {limit >> 20} MiB")
    return data


def inner_text(elem, apientry="GLLOAD_APIENTRY"):
    """An element's text with <apientry/> spelled out and khrplatform types replaced."""
    parts = [elem.text or ""]
    for child in elem:
        parts.append(apientry if child.tag == "apientry" else (child.text or ""))
        parts.append(child.tail or "")
    text = "".join(parts)
    if "khronos_" in text:
        text = KHRONOS_NAME.sub(lambda m: KHRONOS_TYPES.get(m.group(0), m.group(0)), text)
    return text


def version_key(number):
    return tuple(int(n) for n in number.split("."))


def applies(elem, api, profile):
    """Whether a <require> or <remove> counts for the API and profile (None: OpenGL ES, which
    has no profiles)."""
    if elem.get("api") not in (None, api):
        return False
    return profile is None or elem.get("profile") in (None, profile)


def named(elem, what, pattern):
    name = elem.get("name")
    if name is None:
        raise Malformed(f"a <{elem.tag}> in {what} has no name")
    if not pattern.fullmatch(name):
        raise Malformed(f"{what} has a {elem.tag} named '{name}', which glload cannot write")
    return name


def only_child(elem, tag, what):
    found = elem.findall(tag)
    if len(found) != 1:
        raise Malformed(f"{what} has {len(found) or 'no'} <{tag}>" + (" elements" if found else ""))
    return found[0]


class Command:
    """One <command>: its name now, its C signature when a selection asks for it."""

    def __init__(self, elem, pattern):
        self.elem = elem
        self.proto = only_child(elem, "proto", "a <command>")
        self.name = (only_child(self.proto, "name", "a <proto>").text or "").strip()
        if not pattern.fullmatch(self.name):
            raise Malformed(f"a command is named '{self.name}', which glload cannot write")
        self._signature = None

    def signature(self, types, known):
        """(return type, [parameter declarations], [registry types named]); types holds the
        type names the command may use, known the declarations already found good."""
        if self._signature is None:
            try:
                self._signature = self._read(types, known)
            except DeclarationError as e:
                raise Malformed(str(e)) from None
        return self._signature

    def _read(self, types, known):
        ret = " ".join(text_before_name(self.proto).split())
        used = list(check_return(self.name, ret, types, known))
        params, names = [], set()
        for p in self.elem:
            if p.tag != "param":
                continue
            # The parameter's text and its <name>, in one pass: there are thousands.
            name = None
            parts = [p.text or ""]
            for child in p:
                if child.tag == "name":
                    if name is not None:
                        raise Malformed(f"a parameter of {self.name} has two <name> elements")
                    name = (child.text or "").strip()
                parts.append("GLLOAD_APIENTRY" if child.tag == "apientry" else child.text or "")
                parts.append(child.tail or "")
            if name is None:
                raise Malformed(f"a parameter of {self.name} has no <name>")
            if name in names:
                raise Malformed(f"{self.name} has two parameters named '{name}'")
            names.add(name)
            text = "".join(parts)
            if "khronos_" in text:
                text = KHRONOS_NAME.sub(lambda m: KHRONOS_TYPES.get(m.group(0), m.group(0)), text)
            text = " ".join(text.split())
            used += check_parameter(self.name, text, name, types, known)
            params.append(text)
        return ret, params, used


def text_before_name(proto):
    """The text of a <proto> before its <name>: the command's return type."""
    parts = [proto.text or ""]
    for child in proto:
        if child.tag == "name":
            break
        parts.append(("GLLOAD_APIENTRY" if child.tag == "apientry" else child.text or "")
                     + (child.tail or ""))
    text = "".join(parts)
    if "khronos_" in text:
        text = KHRONOS_NAME.sub(lambda m: KHRONOS_TYPES.get(m.group(0), m.group(0)), text)
    return text


def parse_registry(path, api):
    """(root element, bytes) of the file, once it is found to be a registry with one <types>,
    <commands> and <extensions> each; api is the API's description in apis.APIS."""
    try:
        data = read_regular_file(path, MAX_REGISTRY_BYTES)
    except GenError as e:
        raise GenError(f"cannot read the registry {path}: {e}") from None
    try:
        root = ET.fromstring(data)
    except ET.ParseError as e:
        raise GenError(f"cannot read the registry {path}: {e}") from None
    if root.tag != "registry":
        raise GenError(f"cannot read the registry {path}: it is not {api.registry_title}")
    for part in ("types", "commands", "extensions"):
        if len(root.findall(part)) != 1:
            raise GenError(f"cannot read the registry {path}: it is not {api.registry_title} "
                           f"(it has {len(root.findall(part))} <{part}>)")
    return root, data


def read_into(reg, path, api, accept=None):
    """Reads the registry at path into reg, through reg._read(root, data), which raises
    Malformed for what it finds wrong; accept(root) may turn it away first, with a GenError."""
    root, data = parse_registry(path, api)
    if accept is not None:
        accept(root)
    try:
        reg._read(root, data)
    except Malformed as e:
        raise GenError(f"the registry {path} is malformed: {e}") from None
    reg.sha256 = hashlib.sha256(data).hexdigest()


def copyright_line(data):
    """The registry's copyright line, for the generated files' notes; raises Malformed for one
    that cannot be written in a comment."""
    # gl.xml, glx.xml and wgl.xml say it in their <comment>, egl.xml in an XML comment.
    m = re.search(r"Copyright [^\n]*", data.decode("utf-8", "replace"))
    line = m.group(0).strip().rstrip(".") + "." if m else "The Khronos Group Inc."
    # It goes into comments of C and C++: one line that cannot end one or continue it.
    if "*/" in line or "\\" in line or not line.isprintable():
        raise Malformed("its copyright line cannot be written in a comment")
    return line


def read_features(root, apis, check):
    """{api: {number: <feature>}} of the registry's versions. apis: the pattern of a feature's
    api attribute (Vulkan's may name several, separated by commas); check(feature, what): the
    checks of what it references."""
    features = {}
    for f in root.findall("feature"):
        api, number = f.get("api"), f.get("number")
        if api is None or not re.fullmatch(apis, api):
            raise Malformed(f"a <feature> has the API '{api}'")
        if number is None or not FEATURE_NUMBER.fullmatch(number):
            raise Malformed(f"a <feature> of {api} has the number '{number}', not M.m")
        for one in api.split(","):
            if number in features.setdefault(one, {}):
                raise Malformed(f"{one} {number} is defined twice")
            features[one][number] = f
        # Its name is a macro of the headers (GL_VERSION_4_5).
        if not re.fullmatch(IDENTIFIER, f.get("name") or ""):
            raise Malformed(f"{api} {number} is named '{f.get('name')}', which glload cannot write")
        check(f, f"{api} {number}")
    return features


class Registry:
    def __init__(self, path, api):
        self.path = path
        self.name = api.registry_name  # the kind of registry, whatever the file is called
        # gl.xml's types go into glload's own headers, which every platform compiles.
        self.strict = api.section is None
        self.names = GL_NAMES if self.strict else ANY_NAMES
        self.extension_name = re.compile(IDENTIFIER)
        read_into(self, path, api)

    def _read(self, root, data):
        self.copyright = copyright_line(data)

        self.types = []  # (name, api, text, the type it requires or None) in registry order
        self._type_names = {}
        self._declarations = {}  # api -> {declaration text found good: the types it names}
        seen = set()
        for t in root.find("types"):
            if t.tag != "type":
                continue
            name = t.get("name")
            if name is None:
                name = (only_child(t, "name", "a <type> without a name attribute").text or "").strip()
            if name in REPLACED_TYPES:
                continue
            if not self.names["type"].fullmatch(name):
                raise Malformed(f"a type is named '{name}', which glload cannot write")
            api = t.get("api")
            if (name, api) in seen:
                raise Malformed(f"the type {name} is defined twice")
            seen.add((name, api))
            self.types.append((name, api, inner_text(t), t.get("requires")))
        self._check_overlap(seen, "type")

        self.enums = []  # (name, api, value) in registry order
        seen = set()
        for block in root.findall("enums"):
            for e in block.findall("enum"):
                name = named(e, "an <enums> block", self.names["enum"])
                value = e.get("value")
                if value is None:
                    raise Malformed(f"the enum {name} has no value")
                if not self.strict and OTHER_ENUM_VALUE.fullmatch(value):
                    pass
                elif not ENUM_VALUE.fullmatch(value) or not -(1 << 63) <= int(value, 0) < (1 << 64):
                    raise Malformed(f"the enum {name} has the value '{value}', not an integer of "
                                    "64 bits")
                if e.get("type") not in ENUM_SUFFIXES:
                    raise Malformed(f"the enum {name} has the type '{e.get('type')}'")
                if name in RESERVED_ENUMS:
                    raise Malformed(f"the enum {name} takes a name of glload's own")
                api = e.get("api")
                if (name, api) in seen:
                    raise Malformed(f"the enum {name} is defined twice")
                seen.add((name, api))
                self.enums.append((name, api, value + ENUM_SUFFIXES[e.get("type")]))
        self._check_overlap(seen, "enum")
        enum_names = {n for n, _ in seen}

        self.commands = {}  # name -> Command, its signature read when a selection needs it
        self.aliases = {}  # command name -> the command it is another name of
        for c in root.find("commands"):
            if c.tag != "command":
                continue
            command = Command(c, self.names["command"])
            if command.name in self.commands:
                raise Malformed(f"the command {command.name} is defined twice")
            self.commands[command.name] = command
            alias = c.find("alias")
            if alias is not None:
                self.aliases[command.name] = alias.get("name")

        known = {"command": self.commands, "enum": enum_names,
                 "type": {n for n, _, _, _ in self.types} | REPLACED_TYPES}
        self.features = read_features(root, r"[a-z0-9]+",
                                      lambda f, what: self._check_references(f, what, known))
        self.extensions = {}
        for e in root.find("extensions"):
            if e.tag != "extension":
                continue
            name = named(e, "<extensions>", self.extension_name)
            if name in self.extensions:
                raise Malformed(f"the extension {name} is defined twice")
            self.extensions[name] = e
            self._check_references(e, name, known)

    @staticmethod
    def _check_overlap(seen, what):
        """A definition for every API and one for a named API would both apply to it."""
        everywhere = {n for n, api in seen if api is None}
        for n, api in seen:
            if api is not None and n in everywhere:
                raise Malformed(f"the {what} {n} is defined twice")

    def _check_references(self, elem, owner, known):
        """Every command, enum and type the feature or extension names is defined; known maps
        each of those tags to the names defined."""
        for block in elem:
            if block.tag != "require" and block.tag != "remove":
                continue
            for item in block:
                names = known.get(item.tag)
                if names is None:
                    continue
                name = item.get("name")
                if name is None:
                    raise Malformed(f"a <{item.tag}> in {owner} has no name")
                if name not in names:
                    raise Malformed(f"{owner} names the {item.tag} '{name}', which it does not define")

    def type_names(self, api):
        """The names of the types the registry defines for the API, each mapped to whether it
        stands for void ("typedef void GLvoid;", or a typedef of such a type), which no parameter
        may be without a pointer."""
        if api not in self._type_names:
            names = {}
            for n, a, text, _ in self.types:
                if a in (None, api):
                    m = PLAIN_TYPEDEF.fullmatch(text)
                    names[n] = bool(m and m.group(2) == n and (m.group(1) == "void" or
                                                              names.get(m.group(1)) is True))
            self._type_names[api] = names
        return self._type_names[api]

    def signature(self, command, api):
        """(return type, [parameter declarations], [registry types named]) of a command."""
        try:
            return self.commands[command].signature(self.type_names(api),
                                                    self._declarations.setdefault(api, {}))
        except Malformed as e:
            raise GenError(f"the registry {self.path} is malformed: {e}") from None

    def describe(self):
        """Which registry this is, by its content alone, so that any byte-identical copy makes the
        same files."""
        return f"{self.name} with SHA-256 {self.sha256}"
