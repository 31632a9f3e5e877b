"""What the generator's registry tests share: a small registry cut from the real one, the
selection they generate from it, running the generator, and compiling what it wrote."""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Version groups 1.0 and 1.1, and extensions whose commands name every kind of type gl.xml
# defines: plain typedefs, one under #ifdef (GLhandleARB), pointers to functions (GLDEBUGPROC),
# struct declarations (struct _cl_context), types defined by other types (GLvdpauSurfaceNV).
EXTENSIONS = ["GL_KHR_debug", "GL_ARB_sync", "GL_ARB_shader_objects", "GL_ARB_cl_event",
              "GL_NV_half_float", "GL_NV_vdpau_interop", "GL_ARB_vertex_buffer_object"]
SELECTION = ["--api", "gl", "--version", "1.1", "--extensions", ",".join(EXTENSIONS)]
# Parts the selection does not use, so that a change to them is a change elsewhere.
UNUSED_EXTENSIONS = ["GL_ARB_imaging", "GL_ARB_texture_compression"]
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CORE = os.path.join(ROOT, "glload", "core")
sys.path.insert(0, os.path.join(ROOT, "generator"))
import output  # noqa: E402 (the manifest's reader, for what a selection's folder compiles)


def keep_only(root, features, extensions):
    """Removes the features and extensions not listed from the registry's tree."""
    for f in root.findall("feature"):
        if f not in features:
            root.remove(f)
    for e in list(root.find("extensions")):
        if e not in extensions:
            root.find("extensions").remove(e)


def small_registry(source):
    """gl.xml cut to features gl 1.0 to 2.1 and the extensions above, with what they need."""
    root = ET.parse(source).getroot()
    keep_features = [f for f in root.findall("feature")
                     if f.get("api") == "gl" and f.get("number") in ("1.0", "1.1", "1.2", "2.1")]
    names = set(EXTENSIONS + UNUSED_EXTENSIONS)
    keep_extensions = [e for e in root.find("extensions") if e.get("name") in names]
    wanted = {"command": set(), "enum": set()}
    for owner in keep_features + keep_extensions:
        for block in owner:
            for item in block:
                if item.tag in wanted:
                    wanted[item.tag].add(item.get("name"))
    keep_only(root, keep_features, keep_extensions)
    commands = root.find("commands")
    for c in list(commands):
        if c.find("proto/name").text not in wanted["command"]:
            commands.remove(c)
    for block in root.findall("enums"):
        for e in list(block):
            if e.get("name") not in wanted["enum"]:
                block.remove(e)
    return ET.tostring(root, encoding="utf-8", xml_declaration=True)


# Vulkan: version 1.0 and extensions with a platform's types (Xlib's), enum values added at
# offsets, other names of values 1.1 promoted, function pointers, 64-bit values and conditional
# blocks (VK_KHR_swapchain's for device groups).
VK_EXTENSIONS = ["VK_KHR_surface", "VK_KHR_swapchain", "VK_KHR_xlib_surface", "VK_EXT_debug_utils",
                 "VK_KHR_maintenance2", "VK_KHR_get_physical_device_properties2",
                 "VK_KHR_synchronization2"]
VK_SELECTION = ["--api", "vulkan", "--version", "1.0", "--extensions", ",".join(VK_EXTENSIONS)]
VK_UNUSED_EXTENSIONS = ["VK_KHR_display", "VK_KHR_device_group"]


def small_vulkan_registry(source):
    """vk.xml cut to its features, the extensions above, and what their commands and types name.
    The later versions stay for the values the extensions' other names stand for."""
    root = ET.parse(source).getroot()
    keep_features = root.findall("feature")
    names = set(VK_EXTENSIONS + VK_UNUSED_EXTENSIONS)
    keep_extensions = [e for e in root.find("extensions") if e.get("name") in names]
    keep_only(root, keep_features, keep_extensions)
    wanted = {"command": set(), "type": set(), "enum": set()}
    for owner in keep_features + keep_extensions:
        for block in owner:
            for item in block:
                if item.tag in wanted:
                    wanted[item.tag].add(item.get("name"))
                    wanted["type"].add(item.get("extends"))
    commands = root.find("commands")
    for c in commands:
        if (c.get("name") or c.findtext("proto/name")) in wanted["command"]:
            wanted["command"].add(c.get("alias"))
            wanted["type"].update(t.text for t in c.iter("type"))
    types = {t.get("name") or t.findtext("name"): t for t in root.find("types") if t.tag == "type"}
    pending = list(wanted["type"])
    while pending:  # what the types name, by their texts and attributes
        t = types.get(pending.pop())
        if t is None:
            continue
        for name in [e.text for e in t.iter("type")] + [e.text for e in t.iter("enum")] + [
                t.get(a) for a in ("requires", "alias", "bitvalues")]:
            if name and name not in wanted["type"]:
                wanted["type"].add(name)
                pending.append(name)
    for c in list(commands):
        if (c.get("name") or c.findtext("proto/name")) not in wanted["command"]:
            commands.remove(c)
    for t in list(root.find("types")):
        if t.tag == "type" and (t.get("name") or t.findtext("name")) not in wanted["type"] | {
                "VK_HEADER_VERSION"}:
            root.find("types").remove(t)
    for block in root.findall("enums"):
        if block.get("name") != "API Constants" and block.get("name") not in wanted["type"]:
            root.remove(block)
    return ET.tostring(root, encoding="utf-8", xml_declaration=True)


def vulkan_compile_errors(folder, cxx, cc):
    """None when the declarations and the loader's headers in folder compile as C and as C++,
    with and without X's platform, and the loader's sources as C++; else the compiler's
    complaint."""
    include = os.path.join(folder, "include")
    with tempfile.TemporaryDirectory() as work:
        consumer = os.path.join(work, "consumer.c")
        with open(consumer, "w") as f:
            f.write("#include <glload/vk_types.h>\n#include <glload/vulkan.h>\n"
                    "int main(void) { return VK_HEADER_VERSION > 0 ? 0 : 1; }\n")
        steps = [(platform, step + [consumer])
                 for platform in ([], ["-DVK_USE_PLATFORM_XLIB_KHR"])
                 for step in ([cc, "-std=c99"], [cxx, "-std=c++17", "-x", "c++"])]
        steps += [([], [cxx, "-std=c++17", "-I", folder, os.path.join(folder, source)])
                  for source in ("vk_slots.cpp", "vk_loader.cpp")]
        for platform, step in steps:
            done = subprocess.run(step[:-1] + ["-fsyntax-only", *platform, "-I", include, step[-1]],
                                  cwd=work, capture_output=True, text=True, timeout=300)
            if done.returncode != 0:
                return first_error(done)
    return None


def run_generator(generator, args, timeout=60):
    return subprocess.run([sys.executable, generator, *args], capture_output=True, text=True,
                          timeout=timeout)


def first_error(done):
    """The compiler's first error line, or its first line."""
    errors = [line for line in done.stderr.splitlines() if "error" in line]
    return (errors or done.stderr.strip().splitlines() or ["failed"])[0]


def compile_errors(folder, cxx, cc):
    """None when the selection in folder, an OpenGL one with the core's files, compiles: its
    sources as C++ (assembled, for the slot table's tables; but the Windows-only ones), its
    headers as C and as C++; else the compiler's complaint."""
    include = os.path.join(folder, "include")
    with tempfile.TemporaryDirectory() as work:
        consumer = os.path.join(work, "consumer.c")
        with open(consumer, "w") as f:
            f.write("#include <glload/gl.h>\n#include <glload/gl_introspect.h>\n"
                    "int main(void) { return gl_load(0) + GLLOAD_COMMAND_COUNT; }\n")
        sources = [os.path.join(folder, s) for s in output.Core(CORE).sources()]
        steps = [
            [cxx, "-std=c++17", "-c", "-I", include, "-I", folder] + sources,
            [cc, "-std=c99", "-fsyntax-only", "-I", include, consumer],
            [cxx, "-std=c++17", "-fsyntax-only", "-x", "c++", "-I", include, consumer],
        ]
        for step in steps:
            done = subprocess.run(step, cwd=work, capture_output=True, text=True, timeout=300)
            if done.returncode != 0:
                return first_error(done)
    return None


def tree(folder):
    """{relative path: bytes, or None for a folder} of everything under folder."""
    found = {}
    for where, dirs, files in os.walk(folder):
        for d in dirs:
            found[os.path.relpath(os.path.join(where, d), folder)] = None
        for name in files:
            path = os.path.join(where, name)
            with open(path, "rb") as f:
                found[os.path.relpath(path, folder)] = f.read()
    return found
