"""What brings a command or an enum, by the registry: the lowest version of each API and profile
that holds it, and the extensions that require it. The checked loader's report, --which and
--scan all say it in these words."""

from apis import APIS, PROFILES
from registry import version_key
from selection import Group, compute, group_requires, offered


def alternatives(parts):
    return " or ".join(parts)


class Providers:
    def __init__(self, reg):
        self.reg = reg
        self.lowest = {}  # (api, profile) -> {name: the lowest version number that holds it}
        self.extensions = {}  # (api, profile) -> {name: [extensions requiring it, registry order]}
        for api, profiles in PROFILES.items():
            features = reg.features.get(api, {})
            if not features:
                continue
            top = max(features, key=version_key)
            for profile in profiles:
                if version_key(top) < version_key(APIS[api].lowest[profile]):
                    continue  # a registry that ends before the core profile has none
                # The groups of the API's latest version: what each version holds in that profile.
                sel = compute(reg, APIS[api], top, profile, [], [])
                lowest = self.lowest[(api, profile)] = {}
                for group in sel.groups:
                    for tag in ("command", "enum"):
                        for name in group_requires(reg, sel, group, tag):
                            lowest.setdefault(name, group.name)
                by_extension = self.extensions[(api, profile)] = {}
                for ext_name, ext in reg.extensions.items():
                    if not offered(ext, APIS[api]):
                        continue
                    group = Group(ext_name, APIS[api])
                    for tag in ("command", "enum"):
                        for name in dict.fromkeys(group_requires(reg, sel, group, tag)):
                            by_extension.setdefault(name, []).append(ext_name)
        self.enums = {name for name, _, _ in reg.enums}
        # Every command with the other names of the same command (glSpecializeShaderARB for
        # glSpecializeShader): the registry's aliases, followed to their root.
        roots = {}
        for name in reg.commands:
            root = name
            while root in reg.aliases and reg.aliases[root] != root and reg.aliases[root] in reg.commands:
                root = reg.aliases[root]
            roots.setdefault(root, []).append(name)
        self.other_names = {n: [o for o in names if o != n] for names in roots.values() for n in names}

    def known(self, name):
        return name in self.reg.commands or name in self.enums

    def version(self, name, api, profile):
        return self.lowest.get((api, profile), {}).get(name)

    def extensions_of(self, name, api, profile):
        return self.extensions.get((api, profile), {}).get(name, [])

    def parts(self, name, api, profile, also=()):
        """What brings the name to a selection of the API and profile: its lowest version (None
        when no version holds it); the extensions that require it, with also (a selection's own
        groups that load it); and what brings another name of the same command, as (version or
        extension, that name)."""
        version = self.version(name, api, profile)
        exact = list(dict.fromkeys(self.extensions_of(name, api, profile) + list(also)))
        others = []
        for other in self.other_names.get(name, []):
            other_version = self.version(other, api, profile)
            if other_version:
                others.append((other_version, other))
            others += [(e, other) for e in self.extensions_of(other, api, profile) if e not in exact]
        return version, exact, others

    def comes_with(self, name, api, profile, also=()):
        """"OpenGL 4.6 or GL_ARB_gl_spirv (as glSpecializeShaderARB)": what the checked loader says
        a command comes with when it has no address for it."""
        title = APIS[api].title
        version, exact, others = self.parts(name, api, profile, also)
        parts = [f"{title} {version}"] * bool(version) + exact + [
            f"{what if what.startswith('GL_') else f'{title} {what}'} (as {other})"
            for what, other in others]
        return alternatives(parts) or f"no version or extension of {title}"

    def section(self, name, api):
        """What brings the name in one API, for --which: "OpenGL 1.1 (core profile: 4.3) or
        GL_KHR_debug", "OpenGL ES: GL_EXT_texture_filter_anisotropic"; empty for nothing."""
        profile = PROFILES[api][0]
        version, exact, others = self.parts(name, api, profile)
        if version and api == "gl":
            core = self.version(name, api, "core")
            if not core:
                version += " (compatibility profile)"
            elif core != version:
                version += f" (core profile: {core})"
        rest = alternatives(exact + [f"{what} (as {other})" for what, other in others])
        title = APIS[api].title
        if version:
            return f"{title} {version}" + (f" or {rest}" if rest else "")
        return f"{title}: {rest}" if rest else ""

    def which(self, name):
        """One line: what brings the name in each API of the registry."""
        apis = [a for a in PROFILES if (a, PROFILES[a][0]) in self.lowest]
        sections = [s for s in (self.section(name, api) for api in apis) if s]
        if not sections:
            sections = [f"in no version or extension of {' or '.join(APIS[a].title for a in apis)}"]
        return f"{name}: {'; '.join(sections)}"
