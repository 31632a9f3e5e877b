"""The APIs the generator writes loaders for: what each one's registry, groups and glload's names
for it look like."""

import os

KHRONOS_API = "/usr/share/khronos-api"
VULKAN_REGISTRY = "/usr/share/vulkan/registry/vk.xml"  # Debian's libvulkan-dev
# The tree carries every registry it reads (registry/ beside generator/, in the source tree as in
# an installed package): Debian packages no current EGL registry, and a machine without Debian's
# khronos-api (Windows, for one) has none of the others.
OWN_REGISTRIES = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "registry")


def _registry(name):
    """Debian's copy of a registry where khronos-api is installed, else glload's own."""
    system = os.path.join(KHRONOS_API, name)
    return system if os.path.exists(system) else os.path.join(OWN_REGISTRIES, name)


class Api:
    def __init__(self, name, title, registry, names, command_prefix, extension_prefix, section,
                 lowest="1.0", profiles=None, usual_names_for_versions=True, misdeclared=()):
        self.name = name  # the registry's api attribute: "gl", "gles2", "glx", ...
        self.title = title  # "OpenGL"
        self.registry_name = os.path.basename(registry)  # "gl.xml"
        self.default_registry = registry
        self.names = names  # the start of glload's functions and variables for it: "gl_"
        self.command_prefix = command_prefix  # what its commands' names begin with: "gl", "glX"
        # Where the core's internal names for its tables are: the C++ namespace, and the start of
        # the tables' symbols in assembly.
        self.namespace = "glload" if section is None else f"glload::{name}"
        self.table_symbols = "glload_" if section is None else f"glload_{name}_"
        self.extension_prefix = extension_prefix  # "GL_"
        self.section = section  # its part of the core's manifest; None for the first, OpenGL's
        # What its headers declare the library's interface with: a window-system API's loader is
        # a static library of its own, also beside a shared OpenGL one.
        self.interface = "GLLOAD_API" if section is None else "GLLOAD_WINDOW_SYSTEM_API"
        # Its profiles, each with the lowest version that has it, the default first; none where
        # its versions have no profiles, which start at lowest.
        self.profiles = dict(profiles or {})
        self.lowest = self.profiles or {None: lowest}
        self.default_profile = next(iter(self.profiles), None)
        # Whether the usual-names header maps the version groups' commands too; not where a system
        # header the loader's header needs declares them already (<windows.h>, the WGL base).
        self.usual_names_for_versions = usual_names_for_versions
        # Commands whose declaration in the registry contradicts the platform's own, which no slot
        # may carry: the selection leaves them out.
        self.misdeclared = frozenset(misdeclared)

    @property
    def registry_title(self):  # "an OpenGL registry": gl.xml serves OpenGL ES as well
        kind = "OpenGL" if self.registry_name == "gl.xml" else self.title
        return ("an " if kind[0] in "AEIOU" else "a ") + kind + " registry"


def _apis():
    gl_xml = _registry("gl.xml")
    return {
        "gl": Api("gl", "OpenGL", gl_xml, "gl_", "gl", "GL_", None,
                  profiles={"compatibility": "1.0", "core": "3.2"}),
        "gles2": Api("gles2", "OpenGL ES", gl_xml, "gl_", "gl", "GL_", None, lowest="2.0"),
        "glx": Api("glx", "GLX", _registry("glx.xml"), "glx_", "glX", "GLX_", "glx"),
        # wgl.xml declares two GDI functions of the base with a parameter missing or an output
        # const, and two layer-plane functions with const outputs, against <windows.h>.
        "wgl": Api("wgl", "WGL", _registry("wgl.xml"), "wgl_", "wgl", "WGL_", "wgl",
                   usual_names_for_versions=False,
                   misdeclared=["DescribePixelFormat", "GetEnhMetaFilePixelFormat",
                                "wglDescribeLayerPlane", "wglGetLayerPaletteEntries"]),
        "egl": Api("egl", "EGL", os.path.join(OWN_REGISTRIES, "egl.xml"), "egl_", "egl", "EGL_", "egl"),
        # Vulkan's registry describes its types member by member (vk_registry.py).
        "vulkan": Api("vulkan", "Vulkan", VULKAN_REGISTRY, "vk_", "vk", "VK_", "vulkan"),
    }


APIS = _apis()
# Every profile some API has, for the command line.
PROFILE_NAMES = sorted({p for api in APIS.values() for p in api.profiles})
# The APIs by name, with the profiles a selection of each can have; None for an API without
# profiles. A registry's lookups cover the APIs it has features of.
PROFILES = {n: tuple(a.lowest) for n, a in APIS.items()}


if __name__ == "__main__":
    # For glload_add_loader: a line for each API that loads OpenGL itself, its name and then its
    # profiles, the default first.
    for api in APIS.values():
        if api.section is None:
            print(" ".join([api.name, *api.profiles]))
