"""The APIs the generator writes loaders for: what each one's registry, groups and glload's names
for it look like."""

import os

KHRONOS_API = "/usr/share/khronos-api"
# The tree carries every registry it reads (registry/ beside generator/, in the source tree as in
# an installed package): Debian packages no current EGL registry, and a machine without Debian's
# khronos-api (Windows, for one) has none of the others.
OWN_REGISTRIES = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "registry")


def _registry(name):
    """Debian's copy of a registry where khronos-api is installed, else glload's own."""
    system = os.path.join(KHRONOS_API, name)
    return system if os.path.exists(system) else os.path.join(OWN_REGISTRIES, name)


class Api:
    def __init__(self, name, title, registry, names, extension_prefix, section, profiles=False,
                 usual_names_for_versions=True, misdeclared=()):
        self.name = name  # the registry's api attribute: "gl", "gles2", "glx", ...
        self.title = title  # "OpenGL"
        self.registry_name = os.path.basename(registry)  # "gl.xml"
        self.default_registry = registry
        self.names = names  # the start of glload's functions and variables for it: "gl_"
        self.extension_prefix = extension_prefix  # "GL_"
        self.section = section  # its part of the core's manifest; None for the first, OpenGL's
        # What its headers declare the library's interface with: a window-system API's loader is
        # a static library of its own, also beside a shared OpenGL one.
        self.interface = "GLLOAD_API" if section is None else "GLLOAD_WINDOW_SYSTEM_API"
        self.profiles = profiles  # whether its versions have a core and a compatibility profile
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
        "gl": Api("gl", "OpenGL", gl_xml, "gl_", "GL_", None, profiles=True),
        "gles2": Api("gles2", "OpenGL ES", gl_xml, "gl_", "GL_", None),
        "glx": Api("glx", "GLX", _registry("glx.xml"), "glx_", "GLX_", "glx"),
        # wgl.xml declares two GDI functions of the base with a parameter missing or an output
        # const, and two layer-plane functions with const outputs, against <windows.h>.
        "wgl": Api("wgl", "WGL", _registry("wgl.xml"), "wgl_", "WGL_", "wgl",
                   usual_names_for_versions=False,
                   misdeclared=["DescribePixelFormat", "GetEnhMetaFilePixelFormat",
                                "wglDescribeLayerPlane", "wglGetLayerPaletteEntries"]),
        "egl": Api("egl", "EGL", os.path.join(OWN_REGISTRIES, "egl.xml"), "egl_", "EGL_", "egl"),
    }


APIS = _apis()
