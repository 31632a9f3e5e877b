"""--which and --scan: lookups in the registries of every API the generator knows, which write
nothing. Each name is looked up in its own API's registry, told by its spelling (glX and GLX_
are GLX's, wgl and WGL_ WGL's, egl and EGL_ EGL's, any other OpenGL's and OpenGL ES's); a
registry named with --registry is read for every name, as the registry of the API it has
features of."""

import re

from apis import APIS
from providers import PROFILES, Providers
from registry import GenError, Registry, read_regular_file
import scan

# The spellings of the APIs with a registry of their own: their commands' and enums' prefixes.
PREFIXES = [(prefix, name) for name, api in APIS.items() if api.registry_name != "gl.xml"
            for prefix in (api.command_prefix, api.extension_prefix)]
FEATURE_API = re.compile(rb"<feature\b[^>]*?\bapi=\"(\w+)\"")
PEEK_BYTES = 64 << 20


def api_of_name(name):
    return next((api for prefix, api in PREFIXES if name.startswith(prefix)), "gl")


def api_of_registry(path):
    """The API whose registry the file is: that of its first feature the generator knows; an
    unreadable or unknown one is left for Registry to turn away, as OpenGL's."""
    try:
        data = read_regular_file(path, PEEK_BYTES)
    except GenError:
        return "gl"
    for m in FEATURE_API.finditer(data):
        api = m.group(1).decode("ascii")
        if api in PROFILES:
            return "gl" if api == "gles2" else api
    return "gl"


def which(names, registry=None):
    """(lines for the names the registries know, one line for those they do not, or None)."""
    by_api = {}
    for name in names:
        api = api_of_registry(registry) if registry else api_of_name(name)
        by_api.setdefault(api, []).append(name)
    said, unknown = {}, {}
    for api, api_names in by_api.items():
        reg = Registry(registry or APIS[api].default_registry, APIS[api])
        known = Providers(reg)
        for name in api_names:
            if known.known(name):
                said[name] = known.which(name)
            else:
                unknown.setdefault(reg.path, []).append(name)
    error = None
    if unknown:
        parts = []
        for path, missing in unknown.items():
            what = "is not a command or an enum" if len(missing) == 1 else "are not commands or enums"
            parts.append(f"{', '.join(missing)} {what} in {path}")
        error = "; ".join(parts)
    return [said[n] for n in names if n in said], error


def propose(paths, api, profile, registry=None):
    """scan.propose for the API, in its own registry."""
    if api is None:
        raise GenError("--scan needs --api " + ", ".join(sorted(PROFILES)))
    reg = Registry(registry or APIS[api].default_registry, APIS[api])
    return scan.propose(reg, Providers(reg), api, profile, paths)
