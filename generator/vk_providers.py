"""What brings a Vulkan name, by vk.xml: the lowest version that holds a command, type or enum
value, the extensions that require it, and what --scan proposes for sources that use such
names. The words are those of providers.py and scan.py for OpenGL."""

import re

from registry import version_key
from scan import covering, proposal_lines, source_names
from vk_selection import offered

# Commands (and their PFN_ types), enum values and constants, types, glload's flags.
NAME = re.compile(r"PFN_(vk[A-Z]\w*)|vk_has_(\w+)|(vk[A-Z]\w*)|(VK_\w+)|(Vk[A-Z]\w*)")


def alternatives(parts):
    return " or ".join(parts)


class VkProviders:
    def __init__(self, reg, api):
        self.reg = reg
        self.api = api
        self.lowest = {}  # name -> the lowest version that requires it
        self.extensions = {}  # name -> [extensions requiring it, registry order]
        for number in sorted(reg.features.get(api.name, {}), key=version_key):
            for block in reg.features[api.name][number].findall("require"):
                for item in block:
                    if item.get("name"):
                        self.lowest.setdefault(item.get("name"), number)
        for ext_name, ext in reg.extensions.items():
            if not offered(ext, api):
                continue
            for block in ext.findall("require"):
                for item in block:
                    if item.get("name"):
                        users = self.extensions.setdefault(item.get("name"), [])
                        if ext_name not in users:
                            users.append(ext_name)
        roots = {}
        for name in reg.commands:
            roots.setdefault(reg.target(name).name, []).append(name)
        self.other_names = {n: [o for o in names if o != n] for names in roots.values() for n in names}

    def known(self, name):
        return (name in self.reg.commands or name in self.reg.types or name in self.reg.enum_owner
                or name in self.lowest or name in self.extensions or name in self.reg.extensions)

    def version(self, name):
        """The lowest version that has it; an enum's value comes with its enum."""
        return self.lowest.get(name) or self.lowest.get(self.reg.enum_owner.get(name))

    def extensions_of(self, name):
        return self.extensions.get(name) or self.extensions.get(self.reg.enum_owner.get(name), [])

    def which(self, name):
        ext = self.reg.extensions.get(name)
        if ext is not None:
            kind = ext.get("type") or "an"
            words = [f"{'an' if kind == 'instance' else 'a'} {kind} extension"
                     if kind != "an" else "an extension"]
            if not offered(ext, self.api):
                words = [f"an extension for {ext.get('supported')}"]
            for attribute, said in (("platform", "for the platform"), ("requires", "requires"),
                                    ("promotedto", "promoted to")):
                if ext.get(attribute):
                    value = ext.get(attribute).replace(",", ", ")
                    if attribute == "promotedto" and value in self.reg.feature_names:
                        value = f"{self.api.title} {self.reg.feature_names[value]}"
                    words.append(f"{said} {value}")
            return f"{name}: " + ", ".join(words)
        parts = []
        for n in [name] + self.other_names.get(name, []):
            as_other = "" if n == name else f" (as {n})"
            if self.version(n):
                parts.append(f"{self.api.title} {self.version(n)}{as_other}")
            parts += [f"{e}{as_other}" for e in self.extensions_of(n)]
        text = alternatives(dict.fromkeys(parts)) or f"in no version or extension of {self.api.title}"
        if name in self.reg.commands:
            text += f" ({self.reg.command_level(name)}-level command)"
        return f"{name}: {text}"


def names_used(paths):
    """Every Vulkan name a source spells, as the registry spells it; a flag vk_has_1_1 or
    vk_has_KHR_surface as "vk_has_1_1" or "VK_KHR_surface"."""
    found = set()
    for name in source_names(paths):
        m = NAME.fullmatch(name)
        if not m:
            continue
        pointer, flag, command, macro, type_name = m.groups()
        if flag:
            found.add(f"vk_has_{flag}" if re.fullmatch(r"\d+_\d+", flag) else f"VK_{flag}")
        else:
            found.add(pointer or command or macro or type_name)
    return found


def propose(reg, api, paths):
    """The generator's arguments of the smallest Vulkan selection that provides every name the
    sources use, then comment lines: the same for glload_add_loader, and the names no version or
    extension provides."""
    providers = VkProviders(reg, api)
    features = reg.feature_names
    versions = [min(reg.features.get(api.name, {"1.0": None}), key=version_key)]
    wanted, needed, absent, unknown = set(), {}, [], []
    for name in sorted(names_used(paths)):
        flag = re.fullmatch(r"vk_has_(\d+)_(\d+)", name)
        if flag and f"{flag.group(1)}.{flag.group(2)}" in reg.features.get(api.name, {}):
            versions.append(f"{flag.group(1)}.{flag.group(2)}")
        elif name in features:
            versions.append(features[name])
        elif name in reg.extensions:
            (wanted.add if offered(reg.extensions[name], api) else absent.append)(name)
        elif flag:  # a version Vulkan lacks
            absent.append(name)
        elif providers.known(name):
            if providers.version(name):
                versions.append(providers.version(name))
            elif providers.extensions_of(name):
                needed[name] = providers.extensions_of(name)
            else:
                absent.append(name)
        else:
            unknown.append(name)
    return proposal_lines(api.name, max(versions, key=version_key), None,
                          sorted(covering(reg, wanted, needed)), api.title, absent, unknown)
