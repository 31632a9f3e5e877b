"""The C the registry writes into glload's headers, checked before any of it is written: type
definitions, return types and parameters. gl.xml uses a small part of C, and a declaration
outside it, or one that names a type the registry does not define, would make a header that does
not compile; each is a DeclarationError with a one-line reason instead."""

import functools
import re

# Words a declaration may use besides the registry's own types: C's type words, the types of the
# standard headers glload's header includes, and the qualifiers.
QUALIFIERS = {"const", "volatile"}
INT_WORDS = {"signed", "unsigned", "short", "long", "int"}
BASE_WORDS = {"void", "char", "float", "double"} | INT_WORDS
STANDARD_TYPES = {"int8_t", "uint8_t", "int16_t", "uint16_t", "int32_t", "uint32_t", "int64_t",
                  "uint64_t", "intptr_t", "uintptr_t", "ptrdiff_t", "size_t"}
APIENTRY = "GLLOAD_APIENTRY"
# No name of a parameter may be a keyword of C or C++, which both read glload's header.
KEYWORDS = QUALIFIERS | BASE_WORDS | STANDARD_TYPES | {
    "auto", "break", "case", "continue", "default", "do", "else", "enum", "extern", "for", "goto",
    "if", "inline", "register", "restrict", "return", "sizeof", "static", "struct", "switch",
    "typedef", "union", "while", "_Bool", "_Complex", "_Imaginary", "alignas", "alignof", "and",
    "and_eq", "asm", "bitand", "bitor", "bool", "catch", "char8_t", "char16_t", "char32_t",
    "class", "compl", "concept", "consteval", "constexpr", "constinit", "const_cast",
    "co_await", "co_return", "co_yield", "decltype", "delete", "dynamic_cast", "explicit",
    "export", "false", "friend", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "reinterpret_cast",
    "requires", "static_assert", "static_cast", "template", "this", "thread_local", "throw",
    "true", "try", "typeid", "typename", "using", "virtual", "wchar_t", "xor", "xor_eq"}
# The macros of the standard headers glload's header includes (stddef.h, stdint.h).
STANDARD_MACROS = re.compile(r"NULL|offsetof|[A-Z0-9_]+_(MAX|MIN|C)")
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
TOKEN = re.compile(r"[A-Za-z_][A-Za-z0-9_]*|[0-9]+|[*(),;\[\]]|\S")


class DeclarationError(Exception):
    """A declaration glload cannot write; the text is the reason."""


def tokens(text):
    return TOKEN.findall(text)


@functools.lru_cache(maxsize=None)
def valid_name(word):
    """Whether word may name a parameter or a declared type."""
    return (bool(IDENTIFIER.fullmatch(word)) and word not in KEYWORDS
            and not STANDARD_MACROS.fullmatch(word) and not word.startswith(("GLLOAD", "GL_", "gl_")))


class Reader:
    """Walks the tokens of one declaration. types holds the registry's types a declaration may
    name (a mapping of each to True where it stands for void, for the parameters); used collects
    those it does."""

    def __init__(self, text, types, what):
        # C compilers read only ASCII's spaces between tokens, not Unicode's (U+2028, U+00A0).
        odd = next((ch for ch in text if not (" " <= ch <= "~" or ch in "\t\n\r")), None)
        if odd is not None:
            raise DeclarationError(f"{what} has the character U+{ord(odd):04X}")
        self.words = tokens(text)
        self.at = 0
        self.types = types
        self.what = what
        self.used = []
        self.specified_void = False  # the last specifiers were void alone
        self.pointed = False  # and pointers followed them

    def peek(self):
        return self.words[self.at] if self.at < len(self.words) else None

    def take(self, expected=None):
        word = self.peek()
        if word is None or (expected is not None and word != expected):
            found = f"'{word}'" if word is not None else "its end"
            wanted = f"'{expected}'" if expected else "more"
            raise DeclarationError(f"{self.what} has {found} where {wanted} belongs")
        self.at += 1
        return word

    def done(self):
        if self.peek() is not None:
            raise DeclarationError(f"{self.what} has '{self.peek()}' after its end")

    def specifiers(self):
        """Qualifiers and one type: a word of C, a standard type, struct TAG or a registry type."""
        words = []
        named = None  # a standard type, struct tag or registry type, which stands alone
        named_void = False
        qualifiers = set()
        while True:
            word = self.peek()
            if word in QUALIFIERS:
                self.qualifier(qualifiers)
            elif word == "struct" and not words and named is None:
                self.take()
                tag = self.take()
                if not IDENTIFIER.fullmatch(tag) or tag in KEYWORDS:
                    raise DeclarationError(f"{self.what} has struct '{tag}'")
                named = "struct " + tag
                if named in self.types:
                    self.used.append(named)
            elif word in BASE_WORDS and named is None:
                words.append(self.take())
            elif word is not None and not words and named is None and (
                    word in STANDARD_TYPES or IDENTIFIER.fullmatch(word) and word not in KEYWORDS):
                if word not in STANDARD_TYPES:
                    if word not in self.types:
                        raise DeclarationError(f"{self.what} names the type {word}, which the "
                                               "registry does not define")
                    self.used.append(word)
                    named_void = self.types.get(word) is True
                named = self.take()
            else:
                break
        if named is None and not valid_base(words):
            shown = " ".join(words) or "no type"
            raise DeclarationError(f"{self.what} has '{shown}' for a type")
        self.specified_void = words == ["void"] or named_void
        self.pointed = False

    def qualifier(self, seen):
        """A qualifier, once in its list: C++ turns away 'const const'."""
        word = self.take()
        if word in seen:
            raise DeclarationError(f"{self.what} has '{word}' twice")
        seen.add(word)

    def pointers(self):
        while self.peek() == "*":
            self.take()
            self.pointed = True
            qualifiers = set()
            while self.peek() in QUALIFIERS:
                self.qualifier(qualifiers)

    def array(self):
        if self.peek() == "[":
            self.take()
            if self.peek() != "]" and not self.take().isdigit():
                raise DeclarationError(f"{self.what} has an array bound that is not a number")
            self.take("]")

    def name(self):
        word = self.take()
        if not valid_name(word) or word in self.types:
            raise DeclarationError(f"{self.what} has '{word}' for a name")
        return word

    def parameter_list(self):
        """(void) or the parameters of a function type, each with or without its name."""
        self.take("(")
        if self.peek() == "void" and self.at + 1 < len(self.words) and self.words[self.at + 1] == ")":
            self.take()
        else:
            while True:
                self.specifiers()
                self.pointers()
                if self.specified_void and not self.pointed:
                    raise DeclarationError(f"{self.what} has a parameter of the type void")
                if self.peek() not in (",", ")"):
                    self.name()
                    self.array()
                if self.peek() != ",":
                    break
                self.take()
        self.take(")")


def valid_base(words):
    """Whether the words of C name one type: void, float, double, long double, a char or an int."""
    if not words:
        return False
    if words in (["void"], ["float"], ["double"]) or sorted(words) == ["double", "long"]:
        return True
    if "char" in words:
        rest = [w for w in words if w != "char"]
        return words.count("char") == 1 and rest in ([], ["signed"], ["unsigned"])
    if any(w not in INT_WORDS for w in words):
        return False
    counts = {w: words.count(w) for w in INT_WORDS}
    if counts["int"] > 1 or counts["short"] > 1 or counts["long"] > 2:
        return False
    if counts["signed"] + counts["unsigned"] > 1 or (counts["short"] and counts["long"]):
        return False
    return True


def check_type(name, text, types):
    """The registry's types a type definition names; it must define name and nothing else, in
    typedefs or (for "struct TAG") a struct declaration, under #ifdef, #ifndef, #else, #endif."""
    what = f"the definition of {name}"
    used = []
    depth = 0
    declared = False
    segments = [[]]  # the declarations between directive lines
    for line in text.split("\n"):
        stripped = line.strip()
        if not stripped.startswith("#"):
            segments[-1].append(line)
            continue
        directive = stripped[1:].split()
        if len(directive) == 2 and directive[0] in ("ifdef", "ifndef") and \
                IDENTIFIER.fullmatch(directive[1]):
            depth += 1
        elif directive == ["else"] and depth > 0:
            pass
        elif directive == ["endif"] and depth > 0:
            depth -= 1
        else:
            raise DeclarationError(f"{what} has the line '{stripped}'")
        segments.append([])
    if depth:
        raise DeclarationError(f"{what} leaves an #ifdef open")
    for segment in segments:
        reader = Reader("\n".join(segment), types, what)
        while reader.peek() is not None:
            if name.startswith("struct "):
                reader.take("struct")
                tag = reader.take()
                if "struct " + tag != name:
                    raise DeclarationError(f"{what} declares struct {tag}")
            else:
                reader.take("typedef")
                reader.specifiers()
                reader.pointers()
                if reader.peek() == "(":  # a pointer to a function
                    reader.take("(")
                    if reader.peek() == APIENTRY:
                        reader.take()
                    reader.take("*")
                    declared_name = reader.take()
                    reader.take(")")
                    reader.parameter_list()
                else:
                    declared_name = reader.take()
                if declared_name != name:
                    raise DeclarationError(f"{what} declares '{declared_name}'")
            reader.take(";")
            declared = True
        used += reader.used
    if not declared:
        raise DeclarationError(f"{what} declares nothing")
    return used


def check_return(command, text, types, known=None):
    """The registry's types the return type of a command names. known maps texts already found
    good to what they name, for the many commands that share a return type."""
    return check_specified(text, types, f"the return type of {command}", known)[0]


def check_parameter(command, text, name, types, known=None):
    """The registry's types a parameter names; text is the parameter as it is written out, its
    name the registry's <name>."""
    if known is not None and ("parameter", text, name) in known:
        return known[("parameter", text, name)]
    what = f"parameter '{name}' of {command}"
    before = text[:-len(name)] if name and text.endswith(name) else None
    if before is not None and (before == "" or before[-1] in " *"):
        # The common shape, the type then the name: one check of the type serves every
        # parameter of it.
        used, void = check_specified(before, types, what, known)
    else:
        reader = Reader(text, types, what)
        reader.specifiers()
        reader.pointers()
        void = reader.specified_void and not reader.pointed
        if reader.take() != name:
            raise DeclarationError(f"{command} has '{name}' for the name of a parameter")
        reader.array()
        reader.done()
        used = reader.used
    if void:
        raise DeclarationError(f"{what} is of the type void")
    if not valid_name(name) or name in types:
        raise DeclarationError(f"{command} has '{name}' for the name of a parameter")
    if known is not None:
        known[("parameter", text, name)] = used
    return used


def check_specified(text, types, what, known):
    """Specifiers and pointers, nothing else: the types they name, and whether they are void
    alone (which no parameter can be)."""
    if known is not None and text in known:
        return known[text]
    reader = Reader(text, types, what)
    reader.specifiers()
    reader.pointers()
    reader.done()
    result = (reader.used, reader.specified_void and not reader.pointed)
    if known is not None:
        known[text] = result
    return result
