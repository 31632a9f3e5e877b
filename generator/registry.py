"""Reading a Khronos registry (gl.xml, glx.xml, wgl.xml, egl.xml): its types, enums, commands,
features and extensions."""

import hashlib
import os
import re
import subprocess
import xml.etree.ElementTree as ET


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

# Types whose definition is an include of the platform's integer types, which glload's headers
# take from <stdint.h> instead.
REPLACED_TYPES = {"khrplatform", "inttypes"}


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


def applies(elem, api, profile):
    """Whether a <require> or <remove> counts for the API and profile (None: OpenGL ES, which
    has no profiles)."""
    if elem.get("api") not in (None, api):
        return False
    return profile is None or elem.get("profile") in (None, profile)


class Registry:
    def __init__(self, path, api):
        self.path = path
        self.name = api.registry_name  # the kind of registry, whatever the file is called
        try:
            with open(path, "rb") as f:
                data = f.read()
            root = ET.fromstring(data)
        except (OSError, ET.ParseError) as e:
            reason = e.strerror if isinstance(e, OSError) and e.strerror else str(e)
            raise GenError(f"cannot read the registry {path}: {reason}") from None
        if root.tag != "registry":
            raise GenError(f"cannot read the registry {path}: it is not {api.registry_title}")
        try:
            self._read(root, data)
        except (AttributeError, TypeError, KeyError) as e:  # an element or attribute missing
            raise GenError(f"cannot read the registry {path}: it is not {api.registry_title} "
                           f"({type(e).__name__}: {e})") from None
        self.sha256 = hashlib.sha256(data).hexdigest()
        self.md5 = hashlib.md5(data).hexdigest()

    def _read(self, root, data):
        # gl.xml, glx.xml and wgl.xml say it in their <comment>, egl.xml in an XML comment.
        m = re.search(r"Copyright [^\n]*", data.decode("utf-8", "replace"))
        self.copyright = m.group(0).strip().rstrip(".") + "." if m else "The Khronos Group Inc."

        self.types = []  # (name, api, text, the type it requires or None) in registry order
        for t in root.find("types"):
            name = t.get("name") or (t.find("name").text if t.find("name") is not None else None)
            if name and name not in REPLACED_TYPES:
                self.types.append((name, t.get("api"), inner_text(t), t.get("requires")))
        self.enums = []  # (name, api, value) in registry order
        for block in root.findall("enums"):
            for e in block.findall("enum"):
                self.enums.append((e.get("name"), e.get("api"), e.get("value") + (e.get("type") or "")))
        self.commands = {}  # name -> (return type, [parameter declarations], [GL types named])
        self.aliases = {}  # command name -> the command it is another name of
        for c in root.find("commands"):
            proto = c.find("proto")
            name = proto.find("name").text
            ret = (proto.text or "") + "".join(
                ("" if ch.tag == "name" else ch.text or "") + (ch.tail or "") for ch in proto)
            params = [" ".join(inner_text(p).split()) for p in c.findall("param")]
            self.commands[name] = (" ".join(ret.split()), params,
                                   [t.text for t in c.iter("ptype")])
            if c.find("alias") is not None:
                self.aliases[name] = c.find("alias").get("name")
        self.features = {}  # api -> {number: element}
        for f in root.findall("feature"):
            self.features.setdefault(f.get("api"), {})[f.get("number")] = f
        self.extensions = {e.get("name"): e for e in root.find("extensions")}

    def describe(self):
        """Which registry this is: Debian's khronos-api release when the file is that package's
        own, unchanged; otherwise the file's SHA-256."""
        package = debian_release(self.path, self.md5)
        if package:
            return f"{self.name} of Debian's khronos-api {package}"
        return f"{self.name} with SHA-256 {self.sha256}"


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
