"""--which and --scan: lookups in the registries of every API the generator knows, which write
nothing. Each name is looked up in its own API's registry, told by its spelling (glX and GLX_
are GLX's, wgl and WGL_ WGL's, egl and EGL_ EGL's, vk, Vk, PFN_vk and VK_ Vulkan's, any other
OpenGL's and OpenGL ES's); a registry named with --registry is read for every name, as the
registry of the API it has features of. Vulkan's names are looked up alone: vk.xml says what
brings them in words of its own (vk_providers.py)."""

import re

from apis import APIS
from providers import PROFILES, Providers
from registry import GenError, Registry, read_regular_file
import scan

# The spellings of the window-system APIs: their commands' and enums' prefixes.
PREFIXES = [(prefix, name) for name, api in APIS.items()
            if api.registry_name != "gl.xml" and name != "vulkan"
            for prefix in (api.command_prefix, api.extension_prefix)]
# Vulkan's: its commands, its types, its commands' pointer types, its enums and extensions.
VULKAN_NAME = re.compile(r"(vk|Vk|PFN_vk)[A-Z]|VK_")
FEATURE_API = re.compile(rb"<feature\b[^>]*?\bapi=\"([\w,]+)\"")
PEEK_BYTES = 64 << 20


def api_of_name(name):
    if VULKAN_NAME.match(name):
        return "vulkan"
    return next((api for prefix, api in PREFIXES if name.startswith(prefix)), "gl")


def api_of_registry(path):
    """The API whose registry the file is: that of its first feature the generator knows; an
    unreadable or unknown one is left for Registry to turn away, as OpenGL's."""
    try:
        data = read_regular_file(path, PEEK_BYTES)
    except GenError:
        return "gl"
    for m in FEATURE_API.finditer(data):
        for api in m.group(1).decode("ascii").split(","):
            if api in PROFILES:
                return "gl" if api == "gles2" else api
    return "gl"


def read_registry(api, registry=None):
    """The API's registry, and what says what brings each of its names."""
    described = APIS[api]
    if api == "vulkan":
        import vk_providers
        from vk_registry import VkRegistry

        reg = VkRegistry(registry or described.default_registry, described)
        return reg, vk_providers.VkProviders(reg, described)
    reg = Registry(registry or described.default_registry, described)
    return reg, Providers(reg)


def which(names, registry=None):
    """(lines for the names the registries know, one line for those they do not, or None)."""
    by_api = {}
    for name in names:
        api = api_of_registry(registry) if registry else api_of_name(name)
        by_api.setdefault(api, []).append(name)
    if "vulkan" in by_api and len(by_api) > 1:
        raise GenError("--which takes OpenGL's names or Vulkan's, not both at once")
    said, unknown = {}, {}
    for api, api_names in by_api.items():
        reg, known = read_registry(api, registry)
        for name in api_names:
            # A Vulkan command's pointer type is said as the command.
            looked_up = name[len("PFN_"):] if api == "vulkan" and name.startswith("PFN_") else name
            if known.known(looked_up):
                said[name] = known.which(looked_up)
            else:
                unknown.setdefault((api, reg.path), []).append(name)
    error = None
    if unknown:
        parts = []
        for (api, path), missing in unknown.items():
            if api == "vulkan":
                what = "is not a name of" if len(missing) == 1 else "are not names of"
            else:
                what = ("is not a command or an enum in" if len(missing) == 1
                        else "are not commands or enums in")
            parts.append(f"{', '.join(missing)} {what} {path}")
        error = "; ".join(parts)
    return [said[n] for n in names if n in said], error


def propose(paths, api, profile, registry=None):
    """scan.propose for the API, in its own registry."""
    if api is None:
        raise GenError("--scan needs --api " + ", ".join(sorted(PROFILES)))
    if profile is not None and not APIS[api].profiles:
        raise GenError("--profile applies to --api gl only")
    reg, known = read_registry(api, registry)
    if api == "vulkan":
        import vk_providers

        return vk_providers.propose(reg, APIS[api], paths), None
    return scan.propose(reg, known, api, profile, paths)
