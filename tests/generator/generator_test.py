#!/usr/bin/env python3
"""The generator on its own: bad selections fail cleanly, and the selections it computes from the
registry hold what the registry says.

    generator_test.py GENERATOR [REGISTRY]
"""

import atexit
import concurrent.futures
import copy
import hashlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import types
import unittest
import xml.etree.ElementTree as ET

import registry_fixtures

GENERATOR = None
REGISTRY = "/usr/share/khronos-api/gl.xml"
GLX_REGISTRY = "/usr/share/khronos-api/glx.xml"
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CORE = os.path.join(ROOT, "glload", "core")


def run(*args):
    return subprocess.run([sys.executable, GENERATOR, *args], capture_output=True, text=True)


def top_level(core):
    """What a selection's folder holds at its top, as the core's manifest lists it: the core's
    files and the made ones, the headers' folder include/ for them."""
    paths = core.copied + [made for _, made in core.templates]
    return sorted({p.split("/")[0] for p in paths})


def sha256_of(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def group_loaders(command_table):
    """{group suffix: [names queried, in order]} from a generated command table (gl_introspect.cpp,
    glx_introspect.cpp, ...)."""
    names = re.findall(r'^    "(\w+)",$',
                       re.split(r"_command_names\[", command_table)[1].split("};")[0], re.M)
    lists = {m.group(1): [names[int(i)] for i in re.findall(r"\d+", m.group(2))]
             for m in re.finditer(r"^static const uint16_t (\w+)\[\] = \{(.*?)\};", command_table,
                                  re.M | re.S)}
    return {m.group(1): lists.get(m.group(2), [])
            for m in re.finditer(r"^    \{.*, [a-z]+_load_group_(\w+), \d+, (\w+)\},$",
                                 command_table, re.M)}


class Generated:
    """One selection generated into a temporary directory."""

    cache = {}

    @classmethod
    def of(cls, *args):
        if args not in cls.cache:
            cls.cache[args] = cls(args)
        return cls.cache[args]

    def __init__(self, args):
        self.dir = tempfile.mkdtemp(prefix="gen_glload_test.")
        atexit.register(shutil.rmtree, self.dir, True)
        # A window-system API's registry is its own default one.
        registry = ["--registry", REGISTRY] if args[args.index("--api") + 1] in ("gl", "gles2") else []
        done = run(*args, *registry, "--core", CORE, "--out", self.dir)
        if done.returncode != 0:
            raise AssertionError(f"{' '.join(args)} failed: {done.stderr}")

    def read(self, relative):
        with open(os.path.join(self.dir, relative), encoding="utf-8") as f:
            return f.read()

    @property
    def groups(self):
        tables = [f for f in os.listdir(self.dir) if f.endswith("_introspect.cpp")]
        return group_loaders(self.read(tables[0]))

    def compile(self, source):
        """Compiles C99 source against the selection's headers, warnings as errors."""
        path = os.path.join(self.dir, "case.c")
        with open(path, "w", encoding="utf-8") as f:
            f.write(source)
        return subprocess.run([os.environ.get("CC", "cc"), "-std=c99", "-fsyntax-only", "-Wall", "-Wextra",
                               "-Wpedantic", "-Werror", "-I", os.path.join(self.dir, "include"), path],
                              capture_output=True, text=True)


class BadSelections(unittest.TestCase):
    """Each fails with status 2 and one line on standard error, and writes nothing."""

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="gen_glload_test.")
        self.addCleanup(shutil.rmtree, self.work)
        self.not_xml = os.path.join(self.work, "not.xml")
        with open(self.not_xml, "w") as f:
            f.write("<registry><commands>")
        self.not_registry = os.path.join(self.work, "other.xml")
        with open(self.not_registry, "w") as f:
            f.write("<html/>")
        self.broken = os.path.join(self.work, "broken.xml")
        with open(self.broken, "w") as f:
            f.write("<registry><commands><command/></commands></registry>")
        self.a_file = os.path.join(self.work, "a_file")
        open(self.a_file, "w").close()
        # Cores whose templates and generator disagree: one names a list the generator lacks,
        # the other leaves out one it has.
        self.cores = {}
        for case, change in [("unknown", lambda text: text + "@no_such_list@\n"),
                             ("unused", lambda text: text.replace("#define @usual.name@ @slot@@usual.name@", ""))]:
            core = self.cores[case] = os.path.join(self.work, f"core-{case}")
            shutil.copytree(CORE, core, ignore=shutil.ignore_patterns("*.cpp"))
            template = os.path.join(core, "templates", "gl.h.in")
            with open(template, encoding="utf-8") as f:
                text = change(f.read())
            with open(template, "w", encoding="utf-8") as f:
                f.write(text)

    def cases(self):
        core = ["--core", CORE]
        gl45 = ["--api", "gl", "--version", "4.5"] + core
        es32 = ["--api", "gles2", "--version", "3.2"] + core
        gl45_debug = gl45 + ["--extensions", "GL_KHR_debug"]
        return [
            ("unknown extension", gl45 + ["--extensions", "GL_KHR_debug,GL_ARB_no_such_thing"],
             "GL_ARB_no_such_thing is not an extension in"),
            ("extension without its GL_ prefix", gl45 + ["--extensions", "KHR_debug"],
             "KHR_debug is not an extension in"),
            ("desktop extension for OpenGL ES", es32 + ["--extensions", "GL_ARB_direct_state_access"],
             "GL_ARB_direct_state_access is not an extension of OpenGL ES in"),
            ("ES extension for OpenGL", gl45 + ["--extensions", "GL_OES_vertex_array_object"],
             "GL_OES_vertex_array_object is not an extension of OpenGL in"),
            ("ES extension for the OpenGL core profile",
             gl45 + ["--profile", "core", "--extensions", "GL_OES_vertex_array_object"],
             "GL_OES_vertex_array_object is not an extension of OpenGL in"),
            ("extension given twice", gl45 + ["--extensions", "GL_KHR_debug,GL_KHR_debug"],
             "GL_KHR_debug is given twice"),
            ("OpenGL version that never was", ["--api", "gl", "--version", "3.4"] + core,
             "OpenGL has no version 3.4"),
            ("OpenGL version beyond the registry", ["--api", "gl", "--version", "4.7"] + core,
             "OpenGL has no version 4.7"),
            ("OpenGL ES version of OpenGL", ["--api", "gles2", "--version", "2.1"] + core,
             "OpenGL ES has no version 2.1"),
            ("OpenGL ES 1, a different API", ["--api", "gles2", "--version", "1.0"] + core,
             "OpenGL ES has no version 1.0"),
            ("version that is not M.m", ["--api", "gl", "--version", "4"] + core,
             "--version must be M.m"),
            ("core profile before 3.2",
             ["--api", "gl", "--version", "3.1", "--profile", "core"] + core,
             "the core profile starts with OpenGL 3.2"),
            ("profile for OpenGL ES", es32 + ["--profile", "core"], "--profile applies to --api gl"),
            ("unknown API", ["--api", "gles1", "--version", "1.0"] + core, "invalid choice: 'gles1'"),
            ("addition to a group the selection lacks", gl45 + ["--add", "GL_KHR_debug:glGetPointerv"],
             "--add GL_KHR_debug:glGetPointerv: the selection has no group GL_KHR_debug"),
            ("addition of a command not in the registry",
             gl45_debug + ["--add", "GL_KHR_debug:glNoSuchThing"],
             "glNoSuchThing is not a command in"),
            ("addition the group has already", gl45_debug + ["--add", "GL_KHR_debug:glGetPointerv"],
             "group GL_KHR_debug loads glGetPointerv already"),
            ("addition without its group", gl45 + ["--add", "glGetPointerv"],
             "takes GROUP:COMMAND"),
            ("core that is a file", gl45 + ["--core", self.a_file],
             "cannot read " + os.path.join(self.a_file, "files.txt")),
            ("core without its manifest", gl45 + ["--core", self.work],
             "cannot read " + os.path.join(self.work, "files.txt")),
            ("template with a list the generator lacks", gl45 + ["--core", self.cores["unknown"]],
             "the generator has no @no_such_list@"),
            ("core whose templates leave out a list", gl45 + ["--core", self.cores["unused"]],
             "uses @usual@"),
            ("missing registry", gl45 + ["--registry", os.path.join(self.work, "gl.xml")],
             "cannot read the registry"),
            ("registry that is a directory", gl45 + ["--registry", self.work],
             "cannot read the registry"),
            ("registry that is not XML", gl45 + ["--registry", self.not_xml],
             "cannot read the registry"),
            ("XML that is not the registry", gl45 + ["--registry", self.not_registry],
             "it is not an OpenGL registry"),
            ("registry without its parts", gl45 + ["--registry", self.broken],
             "it is not an OpenGL registry"),
        ] + self.window_system_cases(core) + self.vulkan_cases(core)

    def vulkan_cases(self, core):
        vk = ["--api", "vulkan", "--version", "1.3"] + core
        return [
            ("Vulkan version beyond the registry", ["--api", "vulkan", "--version", "1.9"] + core,
             "Vulkan has no version 1.9 in"),
            ("unknown Vulkan extension", vk + ["--extensions", "VK_KHR_surface,VK_KHR_no_such_thing"],
             "VK_KHR_no_such_thing is not an extension in"),
            ("Vulkan extension without its prefix", vk + ["--extensions", "KHR_swapchain"],
             "KHR_swapchain is not an extension in"),
            ("OpenGL extension for Vulkan", vk + ["--extensions", "GL_KHR_debug"],
             "GL_KHR_debug is not an extension in"),
            ("disabled Vulkan extension", vk + ["--extensions", "VK_KHR_mir_surface"],
             "VK_KHR_mir_surface is not an extension of Vulkan in"),
            ("Vulkan extension given twice", vk + ["--extensions", "VK_KHR_surface,VK_KHR_surface"],
             "VK_KHR_surface is given twice"),
            ("profile for Vulkan", vk + ["--profile", "core"], "--profile applies to --api gl"),
            ("checked Vulkan", vk + ["--checked"], "--checked applies to --api gl and gles2"),
            ("addition to a Vulkan group the selection lacks",
             vk + ["--add", "VK_KHR_swapchain:vkCreateSwapchainKHR"],
             "the selection has no group VK_KHR_swapchain"),
            ("addition of a command not in vk.xml", vk + ["--add", "1.0:vkNoSuchThing"],
             "vkNoSuchThing is not a command in"),
            ("OpenGL registry for Vulkan", vk + ["--registry", REGISTRY],
             "it is not a Vulkan registry"),
            ("Vulkan registry without its parts", vk + ["--registry", self.broken],
             "it is not a Vulkan registry"),
            ("missing Vulkan registry", vk + ["--registry", os.path.join(self.work, "vk.xml")],
             "cannot read the registry"),
        ]

    def window_system_cases(self, core):
        glx = ["--api", "glx", "--version", "1.4"] + core
        egl = ["--api", "egl", "--version", "1.5"] + core
        wgl = ["--api", "wgl", "--version", "1.0"] + core
        return [
            ("GLX version beyond the registry", ["--api", "glx", "--version", "1.5"] + core,
             "GLX has no version 1.5 in"),
            ("EGL version beyond the registry", ["--api", "egl", "--version", "1.6"] + core,
             "EGL has no version 1.6 in"),
            ("WGL version beyond its base", ["--api", "wgl", "--version", "1.1"] + core,
             "WGL has no version 1.1 in"),
            ("OpenGL extension for GLX", glx + ["--extensions", "GL_KHR_debug"],
             "GL_KHR_debug is not an extension in"),
            ("WGL extension for GLX", glx + ["--extensions", "GLX_ARB_create_context,WGL_ARB_pixel_format"],
             "WGL_ARB_pixel_format is not an extension in"),
            ("EGL extension without its prefix", egl + ["--extensions", "KHR_image_base"],
             "KHR_image_base is not an extension in"),
            ("EGL extension given twice", egl + ["--extensions", "EGL_KHR_image_base,EGL_KHR_image_base"],
             "EGL_KHR_image_base is given twice"),
            ("profile for GLX", glx + ["--profile", "core"], "--profile applies to --api gl"),
            ("addition of a GL command to WGL", wgl + ["--add", "1.0:glClear"],
             "glClear is not a command in"),
            ("GLX registry for EGL", egl + ["--registry", "/usr/share/khronos-api/glx.xml"],
             "EGL has no version 1.5 in"),
            ("missing EGL registry", egl + ["--registry", os.path.join(self.work, "egl.xml")],
             "cannot read the registry"),
            ("EGL registry without its parts", egl + ["--registry", self.broken],
             "it is not an EGL registry"),
        ]

    def test_each_fails_with_one_line_and_writes_nothing(self):
        for what, args, message in self.cases():
            with self.subTest(what):
                out = os.path.join(self.work, "out")
                done = run(*args, "--out", out)
                self.assertEqual(done.returncode, 2, done.stderr)
                lines = done.stderr.splitlines()
                self.assertEqual(len(lines), 1, done.stderr)
                self.assertTrue(lines[0].startswith("gen_glload.py: "), lines[0])
                self.assertIn(message, lines[0])
                self.assertEqual(done.stdout, "")
                self.assertFalse(os.path.exists(out), "the output directory was made")

    def test_unwritable_output_fails_and_leaves_the_existing_file(self):
        before = sorted(os.listdir(self.work))
        done = run("--api", "gl", "--version", "2.1", "--core", CORE, "--out", self.a_file)
        self.assertEqual(done.returncode, 2, done.stderr)
        self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
        self.assertIn("cannot write", done.stderr)
        self.assertTrue(os.path.isfile(self.a_file))
        self.assertEqual(sorted(os.listdir(self.work)), before)

    def test_a_later_failure_keeps_an_earlier_selection(self):
        out = os.path.join(self.work, "out")
        self.assertEqual(run("--api", "gl", "--version", "2.1", "--core", CORE, "--out", out).returncode, 0)
        with open(os.path.join(out, "gl_slots.cpp"), "rb") as f:
            before = f.read()
        done = run("--api", "gl", "--version", "2.1", "--extensions", "GL_NOPE", "--core", CORE,
                   "--out", out)
        self.assertEqual(done.returncode, 2)
        with open(os.path.join(out, "gl_slots.cpp"), "rb") as f:
            self.assertEqual(f.read(), before)
        self.assertEqual(sorted(os.listdir(out)), top_level(output.Core(CORE)))


ARB_INTPTR = '<type requires="khrplatform">typedef khronos_intptr_t <name>GLintptrARB</name>;</type>'


def edited(data, old, new, count=1):
    """The registry's bytes with the first count occurrences of old replaced; old must be there."""
    if old.encode() not in data:
        raise AssertionError(f"{old!r} is not in the registry")
    return data.replace(old.encode(), new.encode(), count)


def duplicated(data, tag, name):
    """The registry with the element <tag ...name...> given twice."""
    root = ET.fromstring(data)
    for parent in root.iter():
        for i, child in enumerate(list(parent)):
            found = child.get("name") == name or child.findtext("proto/name") == name or \
                child.findtext("name") == name
            if child.tag == tag and found:
                parent.insert(i + 1, copy.deepcopy(child))
                return ET.tostring(root, encoding="utf-8")
    raise AssertionError(f"no <{tag}> {name}")


class BadRegistries(unittest.TestCase):
    """Registries and arguments the generator must turn away, each with status 2 and one line on
    standard error, however it is damaged, and with --out, which holds an earlier selection, left
    exactly as it was. The registry is a small one cut from the real one."""

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="gen_glload_test.")
        cls.small = registry_fixtures.small_registry(REGISTRY)
        cls.good = os.path.join(cls.work, "good.xml")
        with open(cls.good, "wb") as f:
            f.write(cls.small)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def cases(self):
        """(what, the registry's bytes or a path, extra arguments, what the line must say)."""
        small = self.small
        fifo = os.path.join(self.work, "fifo.xml")
        if not os.path.exists(fifo):
            os.mkfifo(fifo)
        huge = os.path.join(self.work, "huge.xml")
        with open(huge, "wb") as f:
            f.truncate(65 << 20)  # sparse: as large as it says, at no cost
        args_loop = os.path.join(self.work, "loop.args")
        with open(args_loop, "w") as f:
            f.write(f"--api gl\n@{args_loop}\n")
        args_fifo = os.path.join(self.work, "fifo.args")
        if not os.path.exists(args_fifo):
            os.mkfifo(args_fifo)
        gl_float = '<ptype>GLfloat</ptype> <name>value</name>'
        return [
            ("a feature number that is not M.m", edited(small, 'number="1.1"', 'number="1.x"'), [],
             "has the number '1.x'"),
            ("a command without a name in a require", edited(small, '<command name="glBindTexture" />',
                                                             "<command />"), [],
             "has no name"),
            ("a parameter type the registry does not define", edited(small, gl_float,
                                                                     gl_float.replace("GLfloat", "GLf8oat")),
             [], "names the type GLf8oat"),
            ("a parameter qualified twice", edited(small, gl_float, "const const " + gl_float), [],
             "'const' twice"),
            ("a pointer qualified twice", edited(small, gl_float,
                                                 gl_float.replace(" <name>", " *const volatile const <name>")),
             [], "'const' twice"),
            ("a parameter of a type that stands for void",
             edited(small, "typedef khronos_float_t <name>GLfloat</name>", "typedef void <name>GLfloat</name>"),
             [], "of the type void"),
            ("a type definition with a space C does not read",
             edited(small, "typedef unsigned int <name>GLenum</name>",
                    "typedef unsigned int\u2028<name>GLenum</name>"), [], "U+2028"),
            ("a command defined twice", duplicated(small, "command", "glClear"), [],
             "glClear is defined twice"),
            ("an enum defined twice", duplicated(small, "enum", "GL_COLOR_BUFFER_BIT"), [],
             "GL_COLOR_BUFFER_BIT is defined twice"),
            ("a type defined twice", duplicated(small, "type", "GLenum"), [],
             "GLenum is defined twice"),
            ("an extension defined twice", duplicated(small, "extension", "GL_KHR_debug"), [],
             "GL_KHR_debug is defined twice"),
            ("a version defined twice", duplicated(small, "feature", "GL_VERSION_1_1"), [],
             "gl 1.1 is defined twice"),
            ("a require naming a command nowhere defined",
             edited(small, '<command name="glBindTexture" />', '<command name="glNoSuchThing" />'), [],
             "'glNoSuchThing', which it does not define"),
            ("an enum value that is not a number", edited(small, 'value="0x00004000"', 'value="0x4z00"'),
             [], "not an integer"),
            ("a type definition C cannot read",
             edited(small, "typedef unsigned int <name>GLenum</name>",
                    "typedef unsignd int <name>GLenum</name>"), [], "unsignd"),
            ("a type defined after a type that names it",
             edited(edited(small, ARB_INTPTR, ""), "typedef GLintptr <name>GLvdpauSurfaceNV</name>;</type>",
                    "typedef GLintptrARB <name>GLvdpauSurfaceNV</name>;</type>" + ARB_INTPTR),
             [], "which it defines later"),
            ("a parameter named with a keyword of C++", edited(small, gl_float,
                                                                gl_float.replace("value", "class")),
             [], "'class' for the name of a parameter"),
            ("a command name holding a line break", edited(small, "<name>glClear</name>",
                                                           "<name>glClear\nglFinish</name>"),
             [], "glClear\\nglFinish"),
            ("a copyright line that would end a comment", edited(small, "Copyright 2013-2020",
                                                                 "Copyright 2013-2020 */"),
             [], "copyright"),
            ("extensions separated by a line break", small,
             ["--extensions", "GL_KHR_debug\nGL_ARB_sync"], "GL_KHR_debug\\nGL_ARB_sync"),
            ("an extension named like a version", edited(small, '"GL_ARB_sync"', '"GL_1_1"', 2),
             ["--extensions", "GL_1_1"], "would both be gl_has_1_1"),
            ("a registry that is a FIFO", fifo, [], "not a regular file"),
            ("a registry that is a device", "/dev/zero", [], "not a regular file"),
            ("a registry that is a directory", self.work, [], "it is a directory"),
            ("a registry larger than any", huge, [], "larger than 64 MiB"),
            ("an argument file that names itself", small, [f"@{args_loop}"], "names itself"),
            ("an argument file that is a FIFO", small, [f"@{args_fifo}"], "not a regular file"),
        ]

    def test_vulkan_declarations_c_cannot_take_are_refused(self):
        registry = "/usr/share/vulkan/registry/vk.xml"
        if not os.path.isfile(registry):
            self.skipTest(f"no {registry}")
        small = registry_fixtures.small_vulkan_registry(registry)
        cases = [
            # An extension's value of an enum type, which the header writes as an enumerator.
            ("an enum value named as C cannot name one",
             ('name="VK_STRUCTURE_TYPE_DEPENDENCY_INFO_KHR"',
              'name="VK_STRUCTURE_TYPE_DEPENDE)NCY_INFO_KHR"'),
             "an enum is named 'VK_STRUCTURE_TYPE_DEPENDE)NCY_INFO_KHR'"),
            # A name C keeps for itself.
            ("an enum value named as a keyword",
             ('name="VK_STRUCTURE_TYPE_DEPENDENCY_INFO_KHR"', 'name="struct"'),
             "an enum is named 'struct'"),
            # A function pointer type whose two parameters share a name, which C refuses.
            ("a function pointer type with two parameters of one name",
             ("<type>size_t</type>                                      alignment,\n"
              "    <type>VkSystemAllocationScope</type>                     allocationScope);"
              "</type>\n        <type category=\"funcpointer\">typedef void (VKAPI_PTR *"
              "<name>PFN_vkFreeFunction</name>",
              "<type>size_t</type>                                      size,\n"
              "    <type>VkSystemAllocationScope</type>                     allocationScope);"
              "</type>\n        <type category=\"funcpointer\">typedef void (VKAPI_PTR *"
              "<name>PFN_vkFreeFunction</name>"),
             "PFN_vkAllocationFunction has two parameters named 'size'"),
            # A structure that has lost its category, which nothing would then declare.
            ("a structure without its category",
             ('<type category="struct" name="VkApplicationInfo">', '<type name="VkApplicationInfo">'),
             "the type VkApplicationInfo has a definition but no category"),
            # A create info without the member the loader's core reads its extensions from.
            ("a create info without its enabledExtensionCount",
             ("<name>enabledExtensionCount</name>", "<name>enabledExtensionTally</name>"),
             "without the member 'uint32_t enabledExtensionCount' that glload's Vulkan core reads"),
        ]
        for number, (what, (old, new), said) in enumerate(cases):
            with self.subTest(what):
                path = os.path.join(self.work, f"bad-vk-{number}.xml")
                with open(path, "wb") as f:
                    f.write(edited(small, old, new))
                out = os.path.join(self.work, f"bad-vk-out-{number}")
                done = run(*registry_fixtures.VK_SELECTION, "--registry", path, "--out", out)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
                self.assertIn(said, done.stderr)
                self.assertFalse(os.path.exists(out), "the output directory was made")

    def test_each_fails_with_one_line_and_leaves_out_as_it_was(self):
        earlier = os.path.join(self.work, "earlier")
        done = run(*registry_fixtures.SELECTION, "--registry", self.good, "--core", CORE,
                   "--out", earlier)
        self.assertEqual(done.returncode, 0, done.stderr)
        before = registry_fixtures.tree(earlier)
        runs = []
        for i, (what, registry, extra, message) in enumerate(self.cases()):
            if isinstance(registry, bytes):
                path = os.path.join(self.work, f"case{i}.xml")
                with open(path, "wb") as f:
                    f.write(registry)
                registry = path
            # Each case its own copy of the earlier selection: one wrongly accepted changes its
            # own alone.
            out = f"{earlier}-{i}"
            shutil.copytree(earlier, out)
            args = [*registry_fixtures.SELECTION, *extra, "--registry", registry, "--core", CORE,
                    "--out", out]
            runs.append((what, message, args, out))
        with concurrent.futures.ThreadPoolExecutor(8) as pool:
            results = list(pool.map(lambda r: run_bounded(*r[2]), runs))
        for (what, message, _, out), done in zip(runs, results):
            with self.subTest(what):
                self.assertIsNotNone(done, "it did not end within 60 s")
                self.assertEqual(done.returncode, 2, done.stderr)
                lines = done.stderr.splitlines()
                self.assertEqual(len(lines), 1, done.stderr)
                self.assertTrue(lines[0].startswith("gen_glload.py: "), lines[0])
                self.assertIn(message, lines[0])
                self.assertNotIn("Traceback", done.stderr)
                self.assertEqual(changed(registry_fixtures.tree(out), before), [])

    def test_a_move_that_fails_midway_puts_everything_back(self):
        # The slot table's path is taken by a folder: the headers, moved before it, go back.
        out = os.path.join(self.work, "midway")
        self.assertEqual(run(*registry_fixtures.SELECTION, "--registry", self.good, "--core", CORE,
                             "--out", out).returncode, 0)
        os.remove(os.path.join(out, "gl_slots.cpp"))
        os.mkdir(os.path.join(out, "gl_slots.cpp"))
        before = registry_fixtures.tree(out)
        done = run("--api", "gl", "--version", "1.0", "--registry", self.good, "--core", CORE,
                   "--out", out)
        self.assertEqual(done.returncode, 2, done.stderr)
        self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
        self.assertIn("gl_slots.cpp: it is a directory", done.stderr)
        self.assertEqual(changed(registry_fixtures.tree(out), before), [])
        # And where the output folder is new, nothing of it stays.
        fresh = os.path.join(self.work, "fresh", "out")
        os.makedirs(os.path.join(fresh, "gl_slots.cpp"))
        done = run("--api", "gl", "--version", "1.0", "--registry", self.good, "--core", CORE,
                   "--out", fresh)
        self.assertEqual(done.returncode, 2, done.stderr)
        self.assertEqual(registry_fixtures.tree(fresh), {"gl_slots.cpp": None})

    def test_a_core_that_names_paths_outside_its_folder_is_refused(self):
        core = os.path.join(self.work, "core-escape")
        shutil.copytree(CORE, core, ignore=shutil.ignore_patterns("*.cpp", "include"))
        with open(os.path.join(core, "files.txt"), "a") as f:
            f.write("template templates/gl.h.in ../escaped.h\n")
        done = run("--api", "gl", "--version", "1.0", "--registry", self.good, "--core", core,
                   "--out", os.path.join(self.work, "escape-out"))
        self.assertEqual(done.returncode, 2, done.stderr)
        self.assertIn("is not a path inside the folder", done.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.work, "escaped.h")))


def changed(tree, before):
    """The paths whose contents differ between two trees: a short message where a diff of the
    whole files would take minutes to compute."""
    return sorted(p for p in tree.keys() | before.keys() if tree.get(p, b"") != before.get(p, b""))


def run_bounded(*args):
    """The generator's run, or None if it has not ended within 60 s (it is then killed)."""
    try:
        return subprocess.run([sys.executable, GENERATOR, *args], capture_output=True, text=True,
                              timeout=60)
    except subprocess.TimeoutExpired:
        return None


class ComputedSelections(unittest.TestCase):

    def test_window_system_selections_take_their_names_and_registries(self):
        glx = Generated.of("--api", "glx", "--version", "1.3", "--extensions",
                           "GLX_EXT_swap_control,GLX_ARB_create_context")
        self.assertEqual(list(glx.groups), ["1_0", "1_1", "1_2", "1_3", "EXT_swap_control",
                                            "ARB_create_context"])
        self.assertIn("glXChooseFBConfig", glx.groups["1_3"])
        self.assertEqual(glx.groups["ARB_create_context"], ["glXCreateContextAttribsARB"])
        header = glx.read("include/glload/glx_loader.h")
        self.assertIn("GLLOAD_WINDOW_SYSTEM_API extern int glx_has_ARB_create_context;", header)
        self.assertIn("glx_slot_glXCreateContextAttribsARB;", header)
        self.assertIn("#define GLX_CONTEXT_MAJOR_VERSION_ARB 0x2091", header)
        # The system headers' conventions: the selection's versions and extensions, no others.
        for name in ("GLX_VERSION_1_3", "GLX_ARB_create_context", "GLX_EXT_swap_control"):
            self.assertIn(f"#define {name} 1\n", header)
        for name in ("GLX_VERSION_1_4", "GLX_MESA_swap_control"):
            self.assertNotIn(f"#define {name} ", header)
        self.assertIn("typedef GlProc_glXCreateContextAttribsARB PFNGLXCREATECONTEXTATTRIBSARBPROC;",
                      glx.read("include/glload/glx.h"))
        self.assertIn(f"Registry: glx.xml with SHA-256 {sha256_of(GLX_REGISTRY)}.", header)
        self.assertIn("#define glXSwapIntervalEXT glx_slot_glXSwapIntervalEXT",
                      glx.read("include/glload/glx.h"))
        self.assertNotIn("gl_slot_", glx.read("glx_slots.cpp"))
        # The copy of the EGL registry in the tree is the default, named by its hash.
        egl = Generated.of("--api", "egl", "--version", "1.5", "--extensions", "EGL_KHR_fence_sync")
        with open(os.path.join(ROOT, "registry", "egl.xml"), "rb") as f:
            digest = hashlib.sha256(f.read()).hexdigest()
        header = egl.read("include/glload/egl_loader.h")
        self.assertIn(f"Registry: egl.xml with SHA-256 {digest}.", header)
        self.assertIn("#include <EGL/eglplatform.h>", header)
        self.assertIn("eglGetPlatformDisplay", egl.groups["1_5"])
        self.assertEqual(sorted(os.listdir(egl.dir)), top_level(output.Core(CORE, "egl")))
        # WGL's usual names leave the base to <windows.h>; its misdeclared commands have no slot.
        wgl = Generated.of("--api", "wgl", "--version", "1.0", "--extensions", "WGL_EXT_swap_control")
        names = wgl.read("include/glload/wgl.h")
        self.assertIn("#define wglSwapIntervalEXT wgl_slot_wglSwapIntervalEXT", names)
        self.assertNotIn("#define wglCreateContext ", names)
        self.assertIn("wglCreateContext", wgl.groups["1_0"])
        self.assertNotIn("DescribePixelFormat", wgl.groups["1_0"])

    def test_compatibility_3_3_is_the_programs_list_but_for_two_names_it_adds(self):
        # gridlet's selection, and apart from it the commands it adds to the registry's groups
        # (an extension's core command, which the registry has in a version's group).
        with open(os.path.join(ROOT, "glload", "selection.args"), encoding="utf-8") as f:
            words = iter([w for line in f if not line.startswith("#") for w in line.split()])
        plain, additions = [], []
        for word in words:
            if word == "--add":
                additions.append(next(words).split(":"))
            else:
                plain.append(word)
        ours = Generated.of(*plain).groups
        with open(os.path.join(ROOT, "glload", "generated", "gl_introspect.cpp"), encoding="utf-8") as f:
            program = group_loaders(f.read())
        for group, command in additions:
            program[group.removeprefix("GL_")].remove(command)
        self.assertEqual(list(ours), list(program))
        for group in program:
            self.assertEqual(ours[group], program[group], group)

    def test_an_addition_joins_its_group_in_byte_order_and_brings_its_types(self):
        plain = Generated.of("--api", "gl", "--version", "2.1", "--extensions", "GL_KHR_debug")
        added = Generated.of("--api", "gl", "--version", "2.1", "--extensions", "GL_KHR_debug",
                             "--add", "GL_KHR_debug:glDebugMessageCallbackARB")
        self.assertEqual(added.groups["KHR_debug"],
                         sorted(plain.groups["KHR_debug"] + ["glDebugMessageCallbackARB"]))
        self.assertEqual({g: c for g, c in added.groups.items() if g != "KHR_debug"},
                         {g: c for g, c in plain.groups.items() if g != "KHR_debug"})
        # Its callback type comes from GL_ARB_debug_output, which the selection does not hold.
        self.assertNotIn("GLDEBUGPROCARB", plain.read("include/glload/gl_loader.h"))
        self.assertIn("*GLDEBUGPROCARB)(", added.read("include/glload/gl_loader.h"))

    def test_core_leaves_out_what_the_core_profile_removes(self):
        core = Generated.of("--api", "gl", "--version", "4.5", "--profile", "core").groups
        compat = Generated.of("--api", "gl", "--version", "4.5").groups
        self.assertIn("glBegin", compat["1_0"])
        self.assertNotIn("glBegin", core["1_0"])
        self.assertIn("glClear", core["1_0"])
        # Removed from 1.1 in 3.2 and required again by the core profile of 4.3.
        self.assertIn("glGetPointerv", compat["1_1"])
        self.assertNotIn("glGetPointerv", core["1_1"])
        self.assertIn("glGetPointerv", core["4_3"])
        self.assertEqual(list(core), [v.replace(".", "_") for v in
                                      ["1.0", "1.1", "1.2", "1.3", "1.4", "1.5", "2.0", "2.1", "3.0",
                                       "3.1", "3.2", "3.3", "4.0", "4.1", "4.2", "4.3", "4.4", "4.5"]])
        header = Generated.of("--api", "gl", "--version", "4.5", "--profile", "core").read(
            "include/glload/gl_loader.h")
        self.assertNotIn("#define GL_ALPHA_TEST ", header)
        self.assertIn("#define GL_TEXTURE_TARGET 0x1006", header)

    def test_extensions_bring_the_commands_of_their_api_in_the_order_given(self):
        es = Generated.of("--api", "gles2", "--version", "3.2", "--extensions",
                          "GL_KHR_debug,GL_OES_vertex_array_object")
        groups = es.groups
        self.assertEqual(list(groups), ["2_0", "3_0", "3_1", "3_2", "KHR_debug",
                                        "OES_vertex_array_object"])
        self.assertIn("glDebugMessageCallbackKHR", groups["KHR_debug"])
        self.assertNotIn("glDebugMessageCallback", groups["KHR_debug"])
        self.assertIn("glDebugMessageCallback", groups["3_2"])
        self.assertEqual(groups["OES_vertex_array_object"], sorted(groups["OES_vertex_array_object"]))
        gl = Generated.of("--api", "gl", "--version", "4.5", "--profile", "core", "--extensions",
                          "GL_KHR_debug").groups
        self.assertIn("glDebugMessageCallback", gl["KHR_debug"])
        # Detection follows the same order: the slot table's list of extension names.
        slots = es.read("gl_slots.cpp")
        self.assertLess(slots.index('"GL_KHR_debug\\000"'),
                        slots.index('"GL_OES_vertex_array_object\\000"'))

    def test_core_takes_every_extension_of_opengl_less_what_is_for_compatibility_only(self):
        extensions = "GL_EXT_draw_buffers2,GL_EXT_texture_filter_anisotropic,GL_ARB_imaging"
        core = Generated.of("--api", "gl", "--version", "4.5", "--profile", "core", "--extensions",
                            extensions)
        compat = Generated.of("--api", "gl", "--version", "4.5", "--extensions", extensions)
        # Marked "gl" alone in the registry, and offered by core contexts all the same.
        self.assertEqual(core.groups["EXT_draw_buffers2"], compat.groups["EXT_draw_buffers2"])
        self.assertIn("glColorMaskIndexedEXT", core.groups["EXT_draw_buffers2"])
        self.assertIn("#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE",
                      core.read("include/glload/gl_loader.h"))
        # GL_ARB_imaging's tables and histograms are the compatibility profile's alone.
        self.assertIn("glBlendColor", core.groups["ARB_imaging"])
        self.assertNotIn("glColorTable", core.groups["ARB_imaging"])
        self.assertIn("glColorTable", compat.groups["ARB_imaging"])

    def test_headers_define_the_system_headers_names_for_what_is_selected_alone(self):
        cases = [
            (("--api", "gl", "--version", "4.5", "--profile", "core", "--extensions",
              "GL_KHR_debug,GL_EXT_texture_filter_anisotropic"),
             ["GL_VERSION_1_0", "GL_VERSION_3_2", "GL_VERSION_4_5", "GL_KHR_debug",
              "GL_EXT_texture_filter_anisotropic"],
             ["GL_VERSION_4_6", "GL_ES_VERSION_2_0", "GL_ARB_direct_state_access"]),
            (("--api", "gles2", "--version", "3.0", "--extensions", "GL_OES_vertex_array_object"),
             ["GL_ES_VERSION_2_0", "GL_ES_VERSION_3_0", "GL_OES_vertex_array_object"],
             ["GL_ES_VERSION_3_1", "GL_VERSION_1_0", "GL_VERSION_2_0", "GL_KHR_debug"]),
        ]
        for args, present, absent in cases:
            with self.subTest(" ".join(args)):
                generated = Generated.of(*args)
                checks = "".join(f"#if !defined({n}) || {n} != 1\n#error {n} is not 1\n#endif\n"
                                 for n in present)
                checks += "".join(f"#ifdef {n}\n#error {n} is defined\n#endif\n" for n in absent)
                # A command's pointer type is its slot's, under the system headers' name.
                checks += ("int cleared(void);\n"
                           "int cleared(void) { PFNGLCLEARPROC clear = glClear; return clear != 0; }\n")
                done = generated.compile("#include <glload/gl.h>\n" + checks)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stderr, "")

    def test_vulkan_groups_take_what_their_conditions_allow(self):
        """VK_KHR_swapchain's device-group commands come with Vulkan 1.1 or VK_KHR_device_group,
        not with the extension alone."""
        group_command = "typedef VkResult (VKAPI_PTR *PFN_vkGetDeviceGroupPresentCapabilitiesKHR)("
        cases = [("1.0", "VK_KHR_surface,VK_KHR_swapchain", False),
                 ("1.1", "VK_KHR_surface,VK_KHR_swapchain", True),
                 ("1.0", "VK_KHR_surface,VK_KHR_device_group,VK_KHR_swapchain", True)]
        for version, extensions, has in cases:
            with self.subTest(f"{version} {extensions}"):
                made = Generated.of("--api", "vulkan", "--version", version, "--extensions", extensions)
                header = made.read("include/glload/vk_types.h")
                self.assertIn("typedef VkResult (VKAPI_PTR *PFN_vkCreateSwapchainKHR)(", header)
                self.assertEqual(group_command in header, has)
                self.assertEqual("#define VK_API_VERSION_1_1 " in header, version == "1.1")

    def test_vulkan_platforms_stand_behind_their_macros_and_the_system_header_cannot_come_first(self):
        made = Generated.of("--api", "vulkan", "--version", "1.3", "--extensions",
                            "VK_KHR_surface,VK_KHR_xlib_surface")
        use = ("#include <glload/vk_types.h>\n"
               "VkXlibSurfaceCreateInfoKHR info; PFN_vkCreateXlibSurfaceKHR create;\n"
               "int has = VK_KHR_xlib_surface;\n")
        cases = [
            ("without the platform's macro", use, "VkXlibSurfaceCreateInfoKHR"),
            ("with it, X's header included", "#define VK_USE_PLATFORM_XLIB_KHR\n" + use, None),
            ("the core alone, without X", "#include <glload/vk_types.h>\nVkSurfaceKHR s;\n", None),
            ("after the system's header", "#include <vulkan/vulkan.h>\n#include <glload/vk_types.h>\n",
             "must come before vulkan/vulkan.h"),
            ("before it, which then adds nothing",
             "#include <glload/vk_types.h>\n#include <vulkan/vulkan.h>\nVkInstance i;\n", None),
            ("before GLFW's header, which then declares its Vulkan functions",
             "#include <glload/vk_types.h>\n#define GLFW_INCLUDE_VULKAN\n#include <GLFW/glfw3.h>\n"
             "PFN_vkGetInstanceProcAddr get = (PFN_vkGetInstanceProcAddr)glfwGetInstanceProcAddress;\n"
             "VkResult (*create)(VkInstance, GLFWwindow *, const VkAllocationCallbacks *,\n"
             "                   VkSurfaceKHR *) = glfwCreateWindowSurface;\n", None),
        ]
        for what, source, error in cases:
            with self.subTest(what):
                done = made.compile(source)
                if error is None:
                    self.assertEqual(done.returncode, 0, done.stderr)
                else:
                    self.assertNotEqual(done.returncode, 0)
                    self.assertIn(error, done.stderr)

    def test_a_checked_loader_differs_in_its_calls_and_its_report_alone(self):
        args = ("--api", "gl", "--version", "4.6", "--extensions", "GL_ARB_gl_spirv,GL_KHR_debug")
        plain, checked = Generated.of(*args), Generated.of(*args, "--checked")
        self.assertFalse(os.path.exists(os.path.join(plain.dir, "gl_checked.cpp")))
        for same in ["gl_slots.cpp", "gl_introspect.cpp", "gl_loader.cpp",
                     "include/glload/gl_introspect.h"]:
            self.assertEqual(plain.read(same), checked.read(same).replace(" --checked", ""), same)
        self.assertIn("#define GLLOAD_CHECKED 0", plain.read("include/glload/gl_loader.h"))
        self.assertIn("#define GLLOAD_CHECKED 1", checked.read("include/glload/gl_loader.h"))
        self.assertNotRegex(plain.read("include/glload/gl.h"), r"gl_not_loaded\(\d")
        # Each call names its command by its index in the command table, the report's order.
        names = re.findall(r'^    "(gl\w+)",$', checked.read("gl_introspect.cpp"), re.M)
        calls = re.findall(r"^#define gl_slot_(\w+)\([\w, ]*\) .*gl_not_loaded\((\d+)\)",
                           checked.read("include/glload/gl.h"), re.M)
        self.assertEqual([(n, str(i)) for i, n in enumerate(names)], calls)
        sources = re.findall(r'^    "(.*)",$', checked.read("gl_checked.cpp"), re.M)
        self.assertEqual(len(sources), len(names))
        said = dict(zip(names, sources))
        self.assertEqual(said["glSpecializeShader"],
                         "OpenGL 4.6 or GL_ARB_gl_spirv (as glSpecializeShaderARB)")
        self.assertEqual(said["glDebugMessageCallback"],
                         "OpenGL 4.3 or GL_KHR_debug or GL_ARB_debug_output (as glDebugMessageCallbackARB)")
        self.assertEqual(said["glClear"], "OpenGL 1.0")

    def test_header_records_the_selection_and_the_registry_by_its_content(self):
        header = Generated.of("--api", "gl", "--version", "4.5", "--profile", "core", "--extensions",
                              "GL_KHR_debug").read("include/glload/gl_loader.h")
        self.assertIn(" * Selection: OpenGL 4.5 core profile with GL_KHR_debug,", header)
        self.assertIn("--api gl --version 4.5 --profile core --extensions GL_KHR_debug", header)
        self.assertIn(f"Registry: gl.xml with SHA-256 {sha256_of(REGISTRY)}.", header)
        # Where the registry lies makes no difference: a byte-identical copy makes the same files,
        # which --check then finds current; a copy changed by one byte records its own hash.
        with tempfile.TemporaryDirectory() as work:
            copy = os.path.join(work, "gl.xml")
            shutil.copy(REGISTRY, copy)
            selection = ["--api", "gl", "--version", "2.1", "--core", CORE]
            original = os.path.join(work, "original")
            self.assertEqual(run(*selection, "--registry", REGISTRY, "--out", original).returncode, 0)
            self.assertEqual(run(*selection, "--registry", copy, "--out", original,
                                 "--check").returncode, 0)
            with open(copy, "ab") as f:
                f.write(b"\n")
            out = os.path.join(work, "out")
            self.assertEqual(run(*selection, "--registry", copy, "--out", out).returncode, 0)
            with open(os.path.join(out, "include", "glload", "gl_loader.h"), encoding="utf-8") as f:
                self.assertIn(f"Registry: gl.xml with SHA-256 {sha256_of(copy)}.", f.read())


class OwnCore(unittest.TestCase):
    """Without --core, the generator takes the core that comes with it, in the source tree and in
    an installed package alike."""

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="gen_glload_test.")
        self.addCleanup(shutil.rmtree, self.work)

    def test_the_tree_and_the_installed_layout_find_their_core(self):
        selection = ["--api", "gl", "--version", "3.3", "--registry", REGISTRY]
        given = os.path.join(self.work, "given")
        self.assertEqual(run(*selection, "--core", CORE, "--out", given).returncode, 0)
        # lib/cmake/glload/ of an installed package: generator/ and core/ side by side.
        package = os.path.join(self.work, "lib", "cmake", "glload")
        shutil.copytree(os.path.dirname(GENERATOR), os.path.join(package, "generator"),
                        ignore=shutil.ignore_patterns("__pycache__"))
        shutil.copytree(CORE, os.path.join(package, "core"))
        installed = os.path.join(package, "generator", os.path.basename(GENERATOR))
        for what, generator in [("tree", GENERATOR), ("installed", installed)]:
            with self.subTest(what):
                out = os.path.join(self.work, what)
                done = subprocess.run([sys.executable, generator, *selection, "--out", out],
                                      capture_output=True, text=True)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(registry_fixtures.tree(out), registry_fixtures.tree(given))

    def test_no_core_copy_writes_the_made_files_alone(self):
        out = os.path.join(self.work, "out")
        done = run("--api", "gl", "--version", "2.1", "--registry", REGISTRY, "--no-core-copy",
                   "--out", out)
        self.assertEqual(done.returncode, 0, done.stderr)
        core = output.Core(CORE)
        written = {p for p, data in registry_fixtures.tree(out).items() if data is not None}
        self.assertEqual(written, {made for _, made in core.templates})

    def test_no_core_copy_removes_the_copies_an_earlier_writing_left(self):
        # A copy of gl_selection.h beside the made files would be included before the core's own.
        selection = ["--api", "gl", "--version", "2.1", "--registry", REGISTRY]
        core = output.Core(CORE)
        out = os.path.join(self.work, "out")
        self.assertEqual(run(*selection, "--out", out).returncode, 0)
        # As generators wrote before their first line named the registry.
        for template, made in core.templates:
            path = os.path.join(out, made)
            with open(path, encoding="utf-8") as f:
                rest = f.read().split("\n", 1)[1]
            with open(path, "w", encoding="utf-8") as f:
                f.write(f"// clang-format off\n// Generated by gen_glload.py from {template}; "
                        f"do not edit.\n{rest}")
        done = run(*selection, "--no-core-copy", "--check", "--out", out)
        self.assertEqual(done.returncode, 1)
        for relative in core.copied:
            self.assertIn(os.path.join(out, relative) + ": generated, and no longer", done.stderr)
        self.assertEqual(run(*selection, "--no-core-copy", "--out", out).returncode, 0)
        written = {p for p, data in registry_fixtures.tree(out).items() if data is not None}
        self.assertEqual(written, {made for _, made in core.templates})
        # In a folder the generator has not written, a file at a core's path is the user's.
        own = os.path.join(self.work, "own")
        os.makedirs(own)
        with open(os.path.join(own, "gl_selection.h"), "w", encoding="utf-8") as f:
            f.write("/* mine */\n")
        self.assertEqual(run(*selection, "--no-core-copy", "--out", own).returncode, 0)
        self.assertIn("gl_selection.h", os.listdir(own))

    def test_a_regeneration_leaves_the_selections_files_and_no_stale_one_of_its_own(self):
        selection = ["--api", "gl", "--version", "2.1", "--registry", REGISTRY]
        fresh = os.path.join(self.work, "fresh")
        self.assertEqual(run(*selection, "--out", fresh).returncode, 0)
        out = os.path.join(self.work, "out")
        self.assertEqual(run(*selection, "--extensions", "GL_KHR_debug", "--out", out).returncode, 0)
        # What an earlier generator made there, of this registry: a file the manifest no longer
        # lists, one of them in an older form (the generated line after clang-format's).
        with open(os.path.join(out, "gl_slots.cpp"), encoding="utf-8") as f:
            made = f.read()
        first, rest = made.split("\n", 1)
        stale = {"gl_old_slots.cpp": made,
                 "include/glload/gl_old.h": "/* clang-format off */\n/*\n * " + first[3:] + "\n */\n"}
        # And what it did not make: the user's own files, one that quotes the line further down,
        # one of another registry's selection, a link to a generated file.
        own = {"mine.cpp": "int mine;\n", "include/glload/notes.h": "/*\n\n\n" + first + "\n*/\n",
               "glx_slots.cpp": first.replace("gl.xml", "glx.xml") + "\n"}
        for relative, text in {**stale, **own}.items():
            with open(os.path.join(out, relative), "w", encoding="utf-8") as f:
                f.write(text)
        os.symlink("gl_slots.cpp", os.path.join(out, "linked.cpp"))

        done = run(*selection, "--check", "--out", out)
        self.assertEqual(done.returncode, 1)
        for relative in stale:
            self.assertIn(os.path.join(out, relative) + ": generated, and no longer", done.stderr)
        for relative in [*own, "linked.cpp"]:
            self.assertNotIn(os.path.join(out, relative), done.stderr)

        # A failed writing puts the stale files back with the rest.
        os.remove(os.path.join(out, "gl_loader.cpp"))
        os.mkdir(os.path.join(out, "gl_loader.cpp"))
        before = registry_fixtures.tree(out)
        done = run(*selection, "--out", out)
        self.assertEqual(done.returncode, 2, done.stderr)
        self.assertEqual(changed(registry_fixtures.tree(out), before), [])
        os.rmdir(os.path.join(out, "gl_loader.cpp"))

        done = run(*selection, "--out", out)
        self.assertEqual(done.returncode, 0, done.stderr)
        expected = dict(registry_fixtures.tree(fresh), **{r: t.encode() for r, t in own.items()})
        expected["linked.cpp"] = expected["gl_slots.cpp"]
        self.assertEqual(registry_fixtures.tree(out), expected)
        self.assertEqual(run(*selection, "--check", "--out", out).returncode, 0)

    def test_every_made_file_says_on_its_first_line_what_made_it(self):
        generated = Generated.of("--api", "gl", "--version", "2.1", "--extensions", "GL_KHR_debug")
        for made in registry_fixtures.tree(generated.dir):
            if made.endswith((".h", ".cpp")) and not os.path.isdir(os.path.join(generated.dir, made)):
                with self.subTest(made):
                    first = generated.read(made).split("\n", 1)[0]
                    if made in output.Core(CORE).copied:
                        self.assertNotIn("Generated", first)
                        continue
                    self.assertRegex(first, r"^(//|/\*) Generated from gl\.xml by gen_glload\.py "
                                            r"--api gl --version 2\.1 .*--extensions GL_KHR_debug; "
                                            r"do not edit\.( \*/)?$")


    def test_the_cores_constants_are_the_registrys_values(self):
        # constexpr GLenum version_text = 0x1F02; // GL_VERSION: each core's value by its name.
        registries = {None: REGISTRY, "egl": os.path.join(ROOT, "registry", "egl.xml")}
        checked = []
        for section, registry in registries.items():
            values = {e.get("name"): int(e.get("value"), 0)
                      for e in ET.parse(registry).getroot().iter("enum")
                      if re.fullmatch(r"0x[0-9A-Fa-f]+|\d+", e.get("value") or "")}
            for source in output.Core(CORE, section).copied:
                if not source.endswith(".cpp"):
                    continue
                with open(os.path.join(CORE, source), encoding="utf-8") as f:
                    text = f.read()
                for value, name in re.findall(r"^constexpr \w+ \w+ = (0x[0-9A-Fa-f]+); +// (\w+)", text, re.M):
                    with self.subTest(f"{source}: {name}"):
                        self.assertEqual(int(value, 16), values.get(name), f"{name} in {registry}")
                        checked.append(name)
        self.assertGreaterEqual(set(checked), {"GL_VERSION", "GL_EXTENSIONS", "GL_NUM_EXTENSIONS",
                                               "EGL_VERSION", "EGL_EXTENSIONS"})


class Tables(unittest.TestCase):
    """The slot table's limits: 65535 queries and extensions, and names of 255 bytes, are what
    the tables hold; one more is refused."""

    @staticmethod
    def selection(queries=1, extensions=0, longest=8):
        def group(name, commands, extension):
            return types.SimpleNamespace(name=name, commands=commands, is_extension=extension,
                                         flag="gl_has_" + name)
        commands = ["gl" + "x" * (longest - 2)] + [f"glQuery{i}" for i in range(queries - 1)]
        return types.SimpleNamespace(api=APIS["gl"], groups=[group("1.0", commands, False)] + [
            group(f"GL_X_{i}", [], True) for i in range(extensions)])

    def test_at_the_bound_the_tables_hold_and_past_it_they_are_refused(self):
        cases = [
            ("65535 extensions", dict(extensions=65535), None),
            ("65536 extensions", dict(extensions=65536), "65536 extensions are more than"),
            ("65535 queries", dict(queries=65535), None),
            ("65536 queries", dict(queries=65536), "65536 queries are more than"),
            ("a name of 255 bytes", dict(longest=255), None),
            ("a name of 256 bytes", dict(longest=256), "of 256 bytes is longer than glload takes"),
        ]
        for what, size, refusal in cases:
            with self.subTest(what):
                sel = self.selection(**size)
                if refusal:
                    with self.assertRaises(GenError) as raised:
                        tables.slot_table(sel)
                    self.assertIn(refusal, str(raised.exception))
                    continue
                made = tables.slot_table(sel)
                entries = [int(v) for line in made["extension_table"] for v in line.split(",") if v.strip()]
                count = size.get("extensions", 0)
                # Every extension has its entry, in a table at most half full.
                self.assertEqual(sorted(e for e in entries if e), list(range(1, count + 1)))
                self.assertGreaterEqual(len(entries), 2 * count)


class Templates(unittest.TestCase):
    """The templates' placeholders, lines and blocks, filled from a small set of values."""

    VALUES = {
        "title": "OpenGL",
        "notes": ["one", "", "three"],
        "prefix": ["g", "l"],
        "none": [],
        "groups": [{"name": "1.0", "ids": [{"row": [0, 1]}, {"row": [2]}], "has": [{}]},
                   {"name": "GL_X", "ids": [], "has": []}],
    }

    def test_each_template_gives_its_text(self):
        cases = [
            ("a value", "title: @title@", "title: OpenGL"),
            ("a list of lines, its empty ones stripped", " * @notes@", " * one\n *\n * three"),
            ("a line per item", "{@groups.name@},", "{1.0},\n{GL_X},"),
            ("a list joined", "{'@prefix|', '@'}", "{'g', 'l'}"),
            ("an empty list joined", "(@none|, @)", "()"),
            ("a block per item, an inner list per line, the outer item's field on it",
             "@for groups@\n[@groups.name@]\n@for groups.ids@\n    @groups.ids.row|, @ (@groups.name@),\n@end@\n@end@",
             "[1.0]\n    0, 1 (1.0),\n    2 (1.0),\n[GL_X]"),
            ("a block's part for an empty list",
             "@for groups@\n@for groups.has@\n@groups.name@ has\n@else@\n@groups.name@ has not\n@end@\n@end@",
             "1.0 has\nGL_X has not"),
            ("an empty block", "a\n@for none@\nnever\n@end@\nb", "a\nb"),
        ]
        for what, template, text in cases:
            with self.subTest(what):
                self.assertEqual(output.fill("t.in", template, self.VALUES, set()), text)

    def test_each_fault_is_named_with_its_line(self):
        cases = [
            ("a name the generator lacks", "x\n@nothing@", "t.in:2: the generator has no @nothing@"),
            ("a field the items lack", "@groups.size@", "t.in:1: the generator's @groups@ has no field size"),
            ("two lists on a line", "@groups.name@ @notes@", "t.in:1: a line takes the items of one list"),
            ("an item where a text goes", "@for groups@\n@groups@\n@end@", "t.in:2: @groups@ is an item"),
            ("an inner list on a line repeated for the outer one", "@for groups@\n@groups.ids.row@\n@end@",
             "t.in:2: @groups.ids.row@ meets a second list"),
            ("a join over two lists", "@groups.ids.row|, @", "t.in:1: @groups.ids.row|, @ meets two lists"),
            ("a block without its end", "a\n@for groups@\nb", "t.in:2: @for groups@ has no @end@"),
            ("an end without its block", "a\n@end@", "t.in:2: @end@ or @else@ without its @for@"),
            ("a block over a text", "@for title@\n@end@", "t.in:1: @for title@ takes a list"),
        ]
        for what, template, message in cases:
            with self.subTest(what):
                with self.assertRaises(GenError) as raised:
                    output.fill("t.in", template, self.VALUES, set())
                self.assertIn(message, str(raised.exception))

    def test_the_names_a_template_meets_are_counted_as_used(self):
        used = set()
        output.fill("t.in", "@for groups@\n@groups.name@ @title@\n@end@\n@for none@\n@prefix@\n@end@",
                    self.VALUES, used)
        # A block over an empty list still uses its list, though not what its lines name.
        self.assertEqual(used, {"groups", "title", "none"})


class Lookups(unittest.TestCase):
    """--which and --scan: what brings a name, and what a program's sources need."""

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="gen_glload_test.")
        self.addCleanup(shutil.rmtree, self.work)

    def sources(self, files):
        """A tree of sources under the scratch folder: {relative path: text}."""
        for relative, text in files.items():
            path = os.path.join(self.work, relative)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        return self.work

    def test_which_says_what_brings_each_name_in_each_api(self):
        names = {
            "glUniform1d": "OpenGL 4.0 or GL_ARB_gpu_shader_fp64",
            "glSpecializeShader": "OpenGL 4.6 or GL_ARB_gl_spirv (as glSpecializeShaderARB)",
            "glBegin": "OpenGL 1.0 (compatibility profile)",
            "glGetPointerv": "OpenGL 1.1 (core profile: 4.3) or GL_KHR_debug or GL_EXT_vertex_array "
                             "(as glGetPointervEXT); OpenGL ES 3.2 or GL_KHR_debug (as glGetPointervKHR)",
            "glClear": "OpenGL 1.0; OpenGL ES 2.0",
            "GL_TEXTURE_MAX_ANISOTROPY_EXT": "OpenGL: GL_EXT_texture_filter_anisotropic; "
                                             "OpenGL ES: GL_EXT_texture_filter_anisotropic",
            "glAlphaFuncx": "in no version or extension of OpenGL or OpenGL ES",
        }
        done = run("--which", *names, "--registry", REGISTRY)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout.splitlines(), [f"{n}: {said}" for n, said in names.items()])

    def test_help_describes_every_option(self):
        done = run("--help")
        self.assertEqual(done.returncode, 0, done.stderr)
        usage, _, rest = done.stdout.partition("\n\n")
        options = re.findall(r"\[(--\w+)", usage)
        self.assertGreater(len(options), 10, usage)
        for option in options:
            with self.subTest(option):
                # "  --api {gl,...}   text", or the text on the next line when the flag is long.
                entry = re.search(rf"^  {option}\b.*\n(?: {{10,}}\S.*\n)*", rest, re.M)
                self.assertIsNotNone(entry, f"{option} is not described")
                words = entry.group(0).split()
                self.assertGreater(len(words), 4, entry.group(0))
        for mode in ["--which", "--scan", "--checked"]:
            self.assertIn(mode, rest.partition("options:")[2].split("\n\n", 1)[1])

    def test_a_bad_lookup_is_one_line_and_status_2(self):
        tree = self.sources({"a.c": "glClear(0);\n"})
        cases = [
            (["--which", "glNoSuchThing"], "glNoSuchThing is not a command or an enum in"),
            (["--which", "GL_KHR_debug"], "GL_KHR_debug is not a command or an enum"),
            (["--which", "glClear", "--out", self.work], "--out has no use with --which"),
            (["--scan", tree], "--scan needs --api"),
            (["--scan", tree, "--api", "gl", "--version", "3.3"], "--version has no use with --scan"),
            (["--scan", os.path.join(tree, "nothing.c"), "--api", "gl"], "--scan: no file or folder"),
            (["--scan", tree, "--api", "gles2", "--profile", "core"], "--profile applies to --api gl"),
        ]
        for args, message in cases:
            with self.subTest(" ".join(args)):
                done = run(*args, "--registry", REGISTRY)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertEqual(done.stdout, "")
                self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
                self.assertIn(message, done.stderr)

    def test_which_and_scan_know_vulkans_names(self):
        names = {
            "vkCmdDraw": "Vulkan 1.0 (device-level command)",
            "vkCreateInstance": "Vulkan 1.0 (global-level command)",
            "vkGetPhysicalDeviceProperties2KHR": "VK_KHR_get_physical_device_properties2 or "
                                                 "Vulkan 1.1 (as vkGetPhysicalDeviceProperties2) "
                                                 "(instance-level command)",
            "VK_STRUCTURE_TYPE_SWAPCHAIN_CREATE_INFO_KHR": "VK_KHR_swapchain",
            "VK_SUCCESS": "Vulkan 1.0",
            "VK_KHR_swapchain": "a device extension, requires VK_KHR_surface",
            "VK_KHR_maintenance1": "a device extension, promoted to Vulkan 1.1",
        }
        done = run("--which", *names)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout.splitlines(), [f"{n}: {said}" for n, said in names.items()])

        tree = self.sources({"app.c": "/* vkCmdDrawMeshTasksEXT */ vkCmdBeginRendering(cb, &info);\n"
                                      "PFN_vkCreateSwapchainKHR create; VkSurfaceKHR surface;\n"
                                      "if (vk_has_EXT_debug_utils && vk_has_1_9) vkNoSuchCommand();\n"})
        done = run("--scan", tree, "--api", "vulkan")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout.splitlines(), [
            "--api vulkan --version 1.3 --extensions VK_EXT_debug_utils,VK_KHR_surface,VK_KHR_swapchain",
            "# glload_add_loader(<target> API vulkan VERSION 1.3 EXTENSIONS VK_EXT_debug_utils "
            "VK_KHR_surface VK_KHR_swapchain)",
            "# in no version or extension of Vulkan (see --which): vk_has_1_9",
            "# not names of the registry: vkNoSuchCommand"])
        cases = [(["--which", "vkCmdDraw", "vkNoSuchThing"], "vkNoSuchThing is not a name of"),
                 (["--which", "vkCmdDraw", "glClear"], "OpenGL's names or Vulkan's, not both")]
        for args, message in cases:
            with self.subTest(" ".join(args)):
                done = run(*args)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
                self.assertIn(message, done.stderr)

    def test_scan_proposes_the_smallest_selection_for_what_the_sources_use(self):
        tree = self.sources({
            "src/draw.c": "/* glDispatchCompute in a comment, \"glMultiDrawArraysIndirect\" */\n"
                          "void draw(void) { glBindVertexArray(1); glDrawArrays(GL_TRIANGLES, 0, 3); }\n"
                          "const char *name = \"glSpecializeShader\"; char c = 'x';\n",
            "src/debug.cpp": "#ifdef GL_KHR_debug\nPFNGLDEBUGMESSAGECALLBACKPROC set;\n#endif\n"
                             "float a = GL_TEXTURE_MAX_ANISOTROPY_EXT; int f = gl_has_3_3;\n",
            "src/notes.txt": "glDispatchCompute: not a source, not read\n",
        })
        cases = [
            # The version is the lowest that holds every name no extension the sources name
            # brings, here gl_has_3_3's: GL_KHR_debug, which they test, brings
            # glDebugMessageCallback; the extensions add the rest, and those the sources name.
            (["--api", "gl", "--profile", "core"],
             ["--api gl --version 3.3 --profile core --extensions "
              "GL_EXT_texture_filter_anisotropic,GL_KHR_debug",
              "# glload_add_loader(<target> API gl VERSION 3.3 PROFILE core EXTENSIONS "
              "GL_EXT_texture_filter_anisotropic GL_KHR_debug)"]),
            (["--api", "gl", "--profile", "compatibility"],
             ["--api gl --version 3.3 --profile compatibility --extensions "
              "GL_EXT_texture_filter_anisotropic,GL_KHR_debug",
              "# glload_add_loader(<target> API gl VERSION 3.3 PROFILE compatibility EXTENSIONS "
              "GL_EXT_texture_filter_anisotropic GL_KHR_debug)"]),
            # OpenGL ES has glDebugMessageCallback from 3.2, and no version 3.3.
            (["--api", "gles2"],
             ["--api gles2 --version 3.2 --extensions GL_EXT_texture_filter_anisotropic,GL_KHR_debug",
              "# glload_add_loader(<target> API gles2 VERSION 3.2 EXTENSIONS "
              "GL_EXT_texture_filter_anisotropic GL_KHR_debug)",
              "# in no version or extension of OpenGL ES (see --which): gl_has_3_3"]),
        ]
        for args, expected in cases:
            with self.subTest(" ".join(args)):
                done = run("--scan", os.path.join(tree, "src"), *args, "--registry", REGISTRY)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stdout.splitlines(), expected)

    def test_scan_names_what_the_api_lacks_and_what_the_registry_does_not_know(self):
        tree = self.sources({"old.c": "glBegin(GL_TRIANGLES); glEnd(); glEnable(GL_ALPHA_TEST);\n"
                                      "#ifdef GL_ES_VERSION_3_0\n#endif\n"
                                      "glCheckErrors(); gl_slot_glDispatchCompute(1, 1, 1);\n"})
        # A core scan of sources that need the compatibility profile proposes that profile and
        # says why in one line on standard error.
        done = run("--scan", os.path.join(tree, "old.c"), "--api", "gl", "--profile", "core",
                   "--registry", REGISTRY)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout.splitlines(), [
            "--api gl --version 4.3 --profile compatibility",
            "# glload_add_loader(<target> API gl VERSION 4.3 PROFILE compatibility)",
            "# in no version or extension of OpenGL compatibility profile (see --which): "
            "GL_ES_VERSION_3_0",
            "# not names of the registry: glCheckErrors"])
        self.assertEqual(done.stderr.splitlines(), [
            "gen_glload.py: --scan: the sources need the compatibility profile: the core profile "
            "has no GL_ALPHA_TEST, glBegin, glEnd; proposing the compatibility selection"])
        # The compatibility profile has them; what no version has stays listed.
        done = run("--scan", tree, "--api", "gl", "--registry", REGISTRY)
        self.assertEqual(done.stdout.splitlines()[0], "--api gl --version 4.3 --profile compatibility")
        self.assertIn("(see --which): GL_ES_VERSION_3_0\n", done.stdout)
        self.assertEqual(done.stderr, "")

    def test_the_scans_proposal_is_a_selection_the_generator_takes(self):
        tree = self.sources({"a.c": "glDebugMessageCallbackKHR(0, 0); glBindVertexArrayOES(1);\n"})
        done = run("--scan", tree, "--api", "gles2", "--registry", REGISTRY)
        self.assertEqual(done.returncode, 0, done.stderr)
        args_file = os.path.join(self.work, "selection.args")
        with open(args_file, "w", encoding="utf-8") as f:
            f.write(done.stdout)
        out = os.path.join(self.work, "out")
        made = run(f"@{args_file}", "--registry", REGISTRY, "--core", CORE, "--out", out)
        self.assertEqual(made.returncode, 0, made.stderr)
        with open(os.path.join(out, "include", "glload", "gl.h"), encoding="utf-8") as f:
            header = f.read()
        for command in ["glDebugMessageCallbackKHR", "glBindVertexArrayOES"]:
            self.assertIn(f"#define {command} gl_slot_{command}\n", header)


# Where the tests run as root, the generator's runs that meet unreadable files run as nobody,
# for whom permission bits count, with the system's Python, which nobody can run.
SYSTEM_PYTHON = "/usr/bin/python3"


def run_as_other_user():
    """The preexec_fn that makes a root test run a program as nobody; None where the test is not
    root."""
    if os.geteuid() != 0:
        return None
    return lambda: (os.setgroups([]), os.setgid(65534), os.setuid(65534))


def python_for_other_user():
    """The Python that runs the generator as run_as_other_user's user, or None if there is none."""
    if os.geteuid() != 0:
        return sys.executable
    try:
        done = subprocess.run([SYSTEM_PYTHON, GENERATOR, "--help"], capture_output=True,
                              preexec_fn=run_as_other_user())
    except OSError:
        return None
    return SYSTEM_PYTHON if done.returncode == 0 else None


def scratch_folder(test):
    """A scratch folder anyone may read, removed after the test."""
    folder = tempfile.mkdtemp(prefix="gen_glload_test.")
    os.chmod(folder, 0o755)
    test.addCleanup(shutil.rmtree, folder, True)
    return folder


class HostileScans(unittest.TestCase):
    """--scan on what is not plain source: each case's tree, what is scanned, and the outcome:
    the exit status and either the proposal's first line or the one line on standard error."""

    def make(self, root, name, kind, content=""):
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if kind == "file":
            with open(path, "w", encoding="utf-8") as f:
                f.write(content)
        elif kind == "fifo":
            os.mkfifo(path)
        elif kind == "link":
            os.symlink(content, path)
        elif kind == "sparse":  # a size without the disk it would take
            with open(path, "wb") as f:
                f.truncate(content)
        elif kind == "unreadable file":
            self.make(root, name, "file", content)
            os.chmod(path, 0)
        elif kind == "unreadable folder":
            self.make(root, os.path.join(name, "a.c"), "file", content)
            os.chmod(path, 0)
        return path

    def test_each_case_has_its_outcome(self):
        banner = "/* banner\n" * 100000  # about 1 MB of an unclosed comment
        cases = [
            # (name, [(path, kind, content)], what is scanned, status, expected output)
            ("fifo in a walk", [("src/pipe.c", "fifo", "")], "src", 2,
             "cannot read {root}/src/pipe.c: it is not a regular file"),
            ("fifo named", [("pipe.c", "fifo", "")], "pipe.c", 2,
             "cannot read {root}/pipe.c: it is not a regular file"),
            ("link to a device in a walk", [("src/zero.c", "link", "/dev/zero")], "src", 2,
             "cannot read {root}/src/zero.c: it is not a regular file"),
            ("device named", [], "/dev/null", 2, "cannot read /dev/null: it is not a regular file"),
            ("link looping to its folder", [("src/a.c", "file", "glClear(0);"),
                                           ("src/loop", "link", ".")], "src", 0,
             "--api gl --version 1.0 --profile compatibility"),
            ("link to itself", [("src/self.c", "link", "self.c")], "src", 2,
             "cannot read {root}/src/self.c: Too many levels of symbolic links"),
            ("unreadable file in a walk", [("src/a.c", "unreadable file", "glClear(0);")], "src", 2,
             "cannot read {root}/src/a.c: Permission denied"),
            ("unreadable folder in a walk", [("src/a.c", "file", "glClear(0);"),
                                            ("src/deep", "unreadable folder", "glDispatchCompute(1, 1, 1);")],
             "src", 2, "cannot read the folder {root}/src/deep: Permission denied"),
            ("unreadable folder named", [("src", "unreadable folder", "glClear(0);")], "src", 2,
             "cannot read the folder {root}/src: Permission denied"),
            ("file beyond the bound", [("src/huge.c", "sparse", (16 << 20) + 1)], "src", 2,
             "cannot read {root}/src/huge.c: it is larger than 16 MiB"),
            ("named file of any name", [("notes.txt", "file", "glBindVertexArray(1);")], "notes.txt", 0,
             "--api gl --version 3.0 --profile compatibility"),
            # Each unclosed construct ends the file in linear time: the names after it are in it.
            ("unclosed comment of 1 MB", [("a.c", "file", "glClear(0);\n" + banner + "glDispatchCompute(1, 1, 1);")],
             "a.c", 0, "--api gl --version 1.0 --profile compatibility"),
            ("unclosed raw string of 1 MB", [("a.cpp", "file", 'glClear(0); R"x(' + "glBegin )\" " * 100000)],
             "a.cpp", 0, "--api gl --version 1.0 --profile compatibility"),
            ("unclosed strings, 1 MB", [("a.c", "file", '"glDispatchCompute\n' * 50000 + "glClear(0);")],
             "a.c", 0, "--api gl --version 1.0 --profile compatibility"),
            # After a digit separator, a raw string with a quote inside, a prefixed string and a
            # character literal of a quote, code goes on.
            ("C++14 literals", [("a.cpp", "file",
                                 "int n = 1'000'000; auto h = 0x1'FFu; glClear(0);\n"
                                 'auto r = R"sep(a " quote )" still)sep"; glBindVertexArray(1);\n'
                                 "auto w = u8\"x\"; char q = '\\''; auto l = L'x'; glGenSamplers(1, 0);\n")],
             "a.cpp", 0, "--api gl --version 3.3 --profile compatibility"),
            # What #if 0 holds is skipped, with what it nests; its #else, and #ifdef's branches, are
            # read.
            ("#if 0", [("a.c", "file",
                        "#if 0 /* sample */\nglDispatchCompute(1, 1, 1);\n#ifdef X\nglBegin(0);\n#endif\n"
                        "#elif defined(Y)\nglBindVertexArray(1);\n#else\nglClear(0);\n#endif\n"
                        "#ifndef Z\nglDrawArrays(0, 0, 3);\n#else\nglTexImage3D(0,0,0,0,0,0,0,0,0,0);\n#endif\n"
                        "#if 1\n#elif 0\nglGenSamplers(1, 0);\n#endif\n")],
             "a.c", 0, "--api gl --version 3.0 --profile compatibility"),
        ]
        for name, tree, scanned, status, expected in cases:
            with self.subTest(name):
                root = scratch_folder(self)
                for path, kind, content in tree:
                    self.make(root, path, kind, content)
                python, as_other = sys.executable, None
                if any(kind.startswith("unreadable") for _, kind, _ in tree):
                    python, as_other = python_for_other_user(), run_as_other_user()
                    if python is None:
                        self.skipTest("no Python runs the generator as another user")
                target = scanned if os.path.isabs(scanned) else os.path.join(root, scanned)
                # The timeout only stops a hang: each case is linear in its input.
                done = subprocess.run([python, GENERATOR, "--scan", target, "--api", "gl",
                                       "--registry", REGISTRY], capture_output=True, text=True,
                                      timeout=120, preexec_fn=as_other)
                self.assertEqual(done.returncode, status, done.stderr)
                if status == 0:
                    self.assertEqual(done.stdout.splitlines()[0], expected)
                    self.assertEqual(done.stderr, "")
                else:
                    self.assertEqual(done.stdout, "")
                    self.assertEqual(done.stderr, "gen_glload.py: --scan: " + expected.format(root=root) + "\n")

class Proposals(unittest.TestCase):
    """--scan on small programs written as real ones are: what each one's author would choose."""

    PROGRAMS = {
        # A 3.3 core program that turns debug output on where the context has it.
        "gl33": ("--api gl --profile core", {
            "main.cpp": "#include <glload/gl.h>\n"
                        "static void setup_debug() {\n"
                        "#ifdef GL_KHR_debug\n"
                        "    if (gl_has_KHR_debug) {\n"
                        "        glDebugMessageCallback(on_message, nullptr);\n"
                        "        glDebugMessageControl(GL_DONT_CARE, GL_DONT_CARE, GL_DONT_CARE, 0, nullptr, GL_TRUE);\n"
                        "        glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);\n"
                        "    }\n"
                        "#endif\n"
                        "}\n"
                        "void draw(GLuint vao, GLuint program) {\n"
                        "    glBindVertexArray(vao); glUseProgram(program);\n"
                        "    glBindSampler(0, 0); glVertexAttribDivisor(1, 1);\n"
                        "    glDrawArraysInstanced(GL_TRIANGLES, 0, 3, 10);\n"
                        "}\n"},
            ["--api gl --version 3.3 --profile core --extensions GL_KHR_debug",
             "# glload_add_loader(<target> API gl VERSION 3.3 PROFILE core EXTENSIONS GL_KHR_debug)"], None),
        # A GUI library's backend for fixed-function OpenGL: client arrays, matrices, attributes.
        "gl2_backend": ("--api gl --profile core", {
            "backend_gl2.h": "void backend_render(int aa);\n",
            "backend_gl2.c": "void backend_render(int aa) {\n"
                             "    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TRANSFORM_BIT);\n"
                             "    glDisable(GL_CULL_FACE); glDisable(GL_DEPTH_TEST); glEnable(GL_SCISSOR_TEST);\n"
                             "    glEnable(GL_BLEND); glEnable(GL_TEXTURE_2D);\n"
                             "    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);\n"
                             "    glViewport(0, 0, 640, 480); glMatrixMode(GL_PROJECTION); glPushMatrix();\n"
                             "    glLoadIdentity(); glOrtho(0.0, 640.0, 480.0, 0.0, -1.0, 1.0);\n"
                             "    glEnableClientState(GL_VERTEX_ARRAY); glEnableClientState(GL_TEXTURE_COORD_ARRAY);\n"
                             "    glEnableClientState(GL_COLOR_ARRAY);\n"
                             "    glVertexPointer(2, GL_FLOAT, 20, 0); glTexCoordPointer(2, GL_FLOAT, 20, 0);\n"
                             "    glColorPointer(4, GL_UNSIGNED_BYTE, 20, 0);\n"
                             "    glBindTexture(GL_TEXTURE_2D, 1); glScissor(0, 0, 10, 10);\n"
                             "    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, 0);\n"
                             "    glDisableClientState(GL_VERTEX_ARRAY); glPopMatrix(); glPopAttrib();\n"
                             "}\n"
                             "void backend_upload(const void *image) {\n"
                             "    GLuint id; glGenTextures(1, &id); glBindTexture(GL_TEXTURE_2D, id);\n"
                             "    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);\n"
                             "    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, image);\n"
                             "}\n"},
            ["--api gl --version 1.1 --profile compatibility",
             "# glload_add_loader(<target> API gl VERSION 1.1 PROFILE compatibility)"],
            "gen_glload.py: --scan: the sources need the compatibility profile: the core profile has no "
            "GL_COLOR_ARRAY, GL_ENABLE_BIT, GL_PROJECTION, GL_TEXTURE_COORD_ARRAY, GL_TRANSFORM_BIT, "
            "glColorPointer, glDisableClientState, glEnableClientState and 9 more; proposing the "
            "compatibility selection"),
        # A single-header library's disabled sample code, and a vector renderer with a GL3 and a
        # GLES2 path chosen by the build: the first needs nothing, the second both paths.
        "single_header": ("--api gl", {
            "font.h": "#ifdef FONT_IMPLEMENTATION\nint font_init(void) { return 1'0; }\n#endif\n"
                      "#if 0\nvoid sample(void) { glBegin(GL_QUADS); glDispatchCompute(1, 1, 1); }\n#endif\n",
            "vg_gl.h": "#if defined(VG_GL3)\n  glGenVertexArrays(1, &vao); glBindVertexArray(vao);\n"
                       "#elif defined(VG_GLES2)\n  glGenBuffers(1, &vbo);\n#endif\n"
                       "glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_KEEP, GL_INCR_WRAP);\n"},
            ["--api gl --version 3.0 --profile compatibility",
             "# glload_add_loader(<target> API gl VERSION 3.0 PROFILE compatibility)"], None),
        # A Win32 program that makes a 3.3 core context the usual way.
        "win32": ("--api wgl", {
            "window.c": "HGLRC make(HDC dc) {\n"
                        "    const int pixel[] = {WGL_DRAW_TO_WINDOW_ARB, 1, WGL_SUPPORT_OPENGL_ARB, 1, 0};\n"
                        "    int format; UINT count; wglChoosePixelFormatARB(dc, pixel, 0, 1, &format, &count);\n"
                        "    const int attributes[] = {WGL_CONTEXT_MAJOR_VERSION_ARB, 3,\n"
                        "        WGL_CONTEXT_PROFILE_MASK_ARB, WGL_CONTEXT_CORE_PROFILE_BIT_ARB, 0};\n"
                        "    if (wgl_has_EXT_swap_control) wglSwapIntervalEXT(1);\n"
                        "    return wglCreateContextAttribsARB(dc, 0, attributes);\n}\n"},
            ["--api wgl --version 1.0 --extensions WGL_ARB_create_context,"
             "WGL_ARB_create_context_profile,WGL_ARB_pixel_format,WGL_EXT_swap_control",
             "# glload_add_loader(<target> API wgl VERSION 1.0 EXTENSIONS WGL_ARB_create_context "
             "WGL_ARB_create_context_profile WGL_ARB_pixel_format WGL_EXT_swap_control)"], None),
        # An X11 program: FB configs are GLX 1.3's.
        "glx": ("--api glx", {
            "x11.c": "GLXFBConfig *configs = glXChooseFBConfig(display, screen, attributes, &count);\n"
                     "ctx = glXCreateContextAttribsARB(display, configs[0], 0, True, attributes);\n"
                     "glXMakeContextCurrent(display, window, window, ctx); glClear(0);\n"},
            ["--api glx --version 1.3 --extensions GLX_ARB_create_context",
             "# glload_add_loader(<target> API glx VERSION 1.3 EXTENSIONS GLX_ARB_create_context)"], None),
        "egl": ("--api egl", {
            "egl.c": "EGLDisplay d = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, 0);\n"
                     "eglInitialize(d, 0, 0); eglBindAPI(EGL_OPENGL_API);\n"},
            ["--api egl --version 1.5 --extensions EGL_MESA_platform_surfaceless",
             "# glload_add_loader(<target> API egl VERSION 1.5 EXTENSIONS EGL_MESA_platform_surfaceless)"],
            None),
    }

    def test_each_program_gets_what_its_author_would_choose(self):
        for name, (args, files, expected, notice) in self.PROGRAMS.items():
            with self.subTest(name):
                root = scratch_folder(self)
                for relative, text in files.items():
                    with open(os.path.join(root, relative), "w", encoding="utf-8") as f:
                        f.write(text)
                registry = ["--registry", REGISTRY] if args.split()[1] in ("gl", "gles2") else []
                done = run("--scan", root, *args.split(), *registry)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stdout.splitlines()[:2], expected)
                self.assertEqual(done.stderr, notice + "\n" if notice else "")

class CompiledSelections(unittest.TestCase):
    """Selections' code as compilers take it: C89 programs of a checked selection, and every
    source of small and large selections without a warning at -O0 and -O2, with GCC and clang."""

    def test_a_checked_selection_compiles_as_c89_and_calls_with_and_without_arguments(self):
        sel = Generated.of("--api", "gl", "--version", "3.3", "--profile", "core", "--extensions",
                           "GL_KHR_debug", "--checked")
        path = os.path.join(sel.dir, "c89.c")
        with open(path, "w", encoding="utf-8") as f:
            f.write("#include <glload/gl_loader.h>\n#include <glload/gl.h>\n"
                    "GLuint use(void) {\n    GLuint program;\n    glClear(GL_COLOR_BUFFER_BIT);\n"
                    "    program = glCreateProgram();\n    gl_slot_glDebugMessageCallback(0, 0);\n"
                    "    if (glDeleteProgram)\n        glDeleteProgram(program);\n"
                    "    return program + (GLuint)glGetError();\n}\n")
        done = subprocess.run([os.environ.get("CC", "cc"), "-std=c89", "-pedantic", "-Wall", "-Wextra",
                               "-Werror", "-fsyntax-only", "-I", os.path.join(sel.dir, "include"), path],
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr, "")

    def test_sources_compile_without_a_warning_at_each_optimization_level(self):
        compilers = list(dict.fromkeys(c for c in [os.environ.get("CXX"), shutil.which("g++"),
                                                   shutil.which("clang++")] if c))
        everything = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "everything-selection"),
                                     REGISTRY], capture_output=True, text=True, check=True).stdout.split()
        selections = [Generated.of("--api", "gl", "--version", v) for v in ("1.0", "1.5", "2.1")]
        selections.append(Generated.of(*everything))
        jobs = [(cxx, level, sel, source) for cxx in compilers for level in ("-O0", "-O2")
                for sel in selections for source in sorted(os.listdir(sel.dir))
                if source.endswith(".cpp") and source != "gl_wgl.cpp"]  # that one is for Windows

        def compile_one(job):
            cxx, level, sel, source = job
            return subprocess.run([cxx, "-std=c++17", level, "-Wall", "-Wextra", "-Wpedantic", "-c",
                                   "-o", os.devnull, "-I", os.path.join(sel.dir, "include"),
                                   os.path.join(sel.dir, source)], capture_output=True, text=True)

        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            for (cxx, level, sel, source), done in zip(jobs, pool.map(compile_one, jobs)):
                with self.subTest(f"{os.path.basename(cxx)} {level} {sel.dir} {source}"):
                    self.assertEqual(done.returncode, 0, done.stderr)
                    self.assertEqual(done.stderr, "")


class HostileRuns(unittest.TestCase):
    """The generator's output under faults: another writer, a signal, a standard stream that is
    closed, full or a broken pipe."""

    SELECTIONS = [("--api", "gl", "--version", "2.1"),
                  ("--api", "gl", "--version", "3.3", "--profile", "core", "--extensions", "GL_KHR_debug")]

    def generate(self, out, selection, **kwargs):
        return subprocess.Popen([sys.executable, GENERATOR, *selection, "--registry", REGISTRY,
                                 "--core", CORE, "--out", out], stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True, **kwargs)

    def holds(self, out, selection):
        """Whether out holds the selection's files as the generator writes them, and nothing left
        of a run."""
        done = run(*selection, "--registry", REGISTRY, "--core", CORE, "--out", out, "--check")
        left = [n for n in os.listdir(out) if n.startswith(".gen_glload.")] if os.path.isdir(out) else []
        return done.returncode == 0 and not left

    def test_concurrent_writers_each_leave_one_whole_selection(self):
        out = os.path.join(scratch_folder(self), "out")
        for round_ in range(6):
            with self.subTest(round=round_):
                writers = [self.generate(out, s) for s in self.SELECTIONS * 2]
                results = [(w.wait(timeout=120), w.stderr.read()) for w in writers]
                for w in writers:
                    w.stdout.close()
                    w.stderr.close()
                self.assertEqual(results, [(0, "")] * len(writers))
                self.assertEqual(sum(self.holds(out, s) for s in self.SELECTIONS), 1)

    def waiting_writer(self, out, selection):
        """A writer started while out is locked as another writer locks it, and the lock; the
        writer must still be waiting, with nothing written, seconds later."""
        import fcntl

        lock = os.open(out, os.O_RDONLY)
        fcntl.flock(lock, fcntl.LOCK_EX)
        writer = self.generate(out, selection)
        with self.assertRaises(subprocess.TimeoutExpired):
            writer.wait(timeout=3)
        self.assertEqual(os.listdir(out), [])
        return writer, lock

    def test_a_writer_waits_for_the_one_that_holds_the_folder(self):
        out = scratch_folder(self)
        writer, lock = self.waiting_writer(out, self.SELECTIONS[0])
        os.close(lock)
        self.assertEqual(writer.wait(timeout=120), 0, writer.stderr.read())
        writer.stdout.close()
        writer.stderr.close()
        self.assertTrue(self.holds(out, self.SELECTIONS[0]))

    @staticmethod
    def wait_until_catching(pid):
        """Returns once the process catches SIGTERM, which the generator does from its first
        line on, or has ended: a signal before then meets the interpreter starting."""
        bit = 1 << (signal.SIGTERM - 1)
        for _ in range(3000):
            try:
                with open(f"/proc/{pid}/status", encoding="ascii") as f:
                    caught = int(re.search(r"^SigCgt:\s*(\w+)", f.read(), re.M).group(1), 16)
            except (OSError, AttributeError):
                return
            if caught & bit:
                return
            time.sleep(0.01)

    def test_a_signal_rolls_back_and_ends_with_one_line(self):
        for name in ["SIGTERM", "SIGINT", "SIGHUP"]:
            number = getattr(signal, name)
            with self.subTest(f"{name} while waiting for the folder"):
                out = scratch_folder(self)
                writer, lock = self.waiting_writer(out, self.SELECTIONS[0])
                try:
                    writer.send_signal(number)
                    self.assertEqual(writer.wait(timeout=60), -number)
                finally:
                    os.close(lock)
                self.assertEqual(writer.stderr.read(),
                                 f"gen_glload.py: stopped by {name}; nothing was written\n")
                writer.stdout.close()
                writer.stderr.close()
                self.assertEqual(os.listdir(out), [])
            # At moments spread over a whole run: whatever it was doing, the folder holds the
            # earlier selection or the new one, whole.
            with self.subTest(f"{name} at any moment"):
                out = os.path.join(scratch_folder(self), "out")
                self.assertEqual(run(*self.SELECTIONS[0], "--registry", REGISTRY, "--core", CORE,
                                     "--out", out).returncode, 0)
                for delay in [0.02 * i for i in range(15)]:
                    writer = self.generate(out, self.SELECTIONS[1])
                    self.wait_until_catching(writer.pid)
                    time.sleep(delay)
                    writer.send_signal(number)
                    status = writer.wait(timeout=60)
                    said = writer.stderr.read()
                    writer.stdout.close()
                    writer.stderr.close()
                    if status == 0:
                        self.assertTrue(self.holds(out, self.SELECTIONS[1]), delay)
                        break
                    self.assertEqual(status, -number, said)
                    if said == f"gen_glload.py: stopped by {name}; after writing every file\n":
                        self.assertTrue(self.holds(out, self.SELECTIONS[1]), delay)
                        break
                    self.assertIn(said, ["", f"gen_glload.py: stopped by {name}; nothing was written\n"])
                    self.assertTrue(self.holds(out, self.SELECTIONS[0]), delay)

    def test_a_failing_standard_output_is_one_line_naming_it(self):
        tree = scratch_folder(self)
        with open(os.path.join(tree, "a.c"), "w", encoding="utf-8") as f:
            f.write("glClear(0);\n")
        stale = os.path.join(scratch_folder(self), "out")
        self.assertEqual(run(*self.SELECTIONS[0], "--registry", REGISTRY, "--core", CORE, "--out",
                             stale).returncode, 0)
        with open(os.path.join(stale, "gl_slots.cpp"), "a", encoding="utf-8") as f:
            f.write("// changed\n")
        commands = {
            "--which": ["--which", "glClear", "--registry", REGISTRY],
            "--scan": ["--scan", tree, "--api", "gl", "--registry", REGISTRY],
            "--check": [*self.SELECTIONS[0], "--registry", REGISTRY, "--core", CORE, "--out", stale,
                        "--check"],
            "--help": ["--help"],
        }
        closed = lambda: os.close(1)  # noqa: E731

        def broken_pipe():
            read, write = os.pipe()
            os.close(read)
            return write

        for name, args in commands.items():
            for fault, why in [("closed", "it is closed"), ("full", "No space left on device"),
                               ("broken pipe", "Broken pipe")]:
                with self.subTest(f"{name}, {fault}"):
                    stdout = {"closed": None, "full": None, "broken pipe": broken_pipe()}[fault]
                    with open("/dev/full", "w") as full:
                        done = subprocess.run(
                            [sys.executable, GENERATOR, *args], stderr=subprocess.PIPE, text=True,
                            stdout=full if fault == "full" else stdout,
                            preexec_fn=closed if fault == "closed" else None)
                    if stdout is not None:
                        os.close(stdout)
                    self.assertEqual(done.returncode, 2, done.stderr)
                    self.assertEqual(done.stderr, f"gen_glload.py: cannot write to standard output: {why}\n")

    def test_a_closed_standard_error_sends_nothing_to_standard_output(self):
        done = subprocess.run([sys.executable, GENERATOR, "--which", "glNoSuchThing", "--registry",
                               REGISTRY], capture_output=True, text=True, preexec_fn=lambda: os.close(2))
        self.assertEqual(done.returncode, 2)
        self.assertEqual(done.stdout, "")


class Messages(unittest.TestCase):
    """Lines of the generator's failures that say what happened."""

    def test_each_says_what_happened(self):
        root = scratch_folder(self)
        files = []
        for i in range(18):
            files.append(os.path.join(root, f"{i}.args"))
            with open(files[-1], "w", encoding="utf-8") as f:
                f.write(f"@{os.path.join(root, f'{i + 1}.args')}\n" if i < 17 else "--which glClear\n")
        os.mkfifo(os.path.join(root, "pipe"))
        cases = [
            # A chain of 17 argument files is refused, one of 16 is read.
            (["@" + files[1], "--registry", REGISTRY], 2,
             f"gen_glload.py: the argument file {files[17]} is nested more than 16 argument files deep"),
            (["@" + files[2], "--registry", REGISTRY], 0, None),
            (["--api", "gl", "--version", "3.3", "--core", CORE, "--out", root, "--check", "--registry",
              os.path.join(root, "missing.xml")], 77,
             f"gen_glload.py: registry {os.path.join(root, 'missing.xml')} not found"),
            (["--which", "glClear", "gl\u202eFoo", "--registry", REGISTRY], 2,
             f"gen_glload.py: gl\\u202eFoo is not a command or an enum in {REGISTRY}"),
            (["--scan", os.path.join(root, "pipe"), "--api", "gl", "--registry", REGISTRY], 2,
             f"gen_glload.py: --scan: cannot read {os.path.join(root, 'pipe')}: it is not a regular file"),
            (["--api", "gl", "--version", "3.3", "--core", CORE, "--out", "", "--registry", REGISTRY], 2,
             "gen_glload.py: --out must name a folder, not ''"),
        ]
        for args, status, line in cases:
            with self.subTest(" ".join(args)):
                done = subprocess.run([sys.executable, GENERATOR, *args], capture_output=True,
                                      text=True, cwd=root)
                self.assertEqual(done.returncode, status, done.stderr)
                self.assertEqual(done.stderr, line + "\n" if line else "")
        # The names it knows are said, those it does not are the failure's line.
        done = run("--which", "glClear", "glNoSuchThing", "--registry", REGISTRY)
        self.assertEqual((done.returncode, done.stdout), (2, "glClear: OpenGL 1.0; OpenGL ES 2.0\n"))
        # --out '' wrote nothing into the working folder.
        self.assertEqual(sorted(os.listdir(root)), sorted([os.path.basename(f) for f in files] + ["pipe"]))

    def test_which_reads_each_apis_own_registry(self):
        done = run("--which", "WGL_CONTEXT_PROFILE_MASK_ARB", "glXCreateContextAttribsARB",
                   "eglGetPlatformDisplay", "glClear")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout.splitlines(), [
            "WGL_CONTEXT_PROFILE_MASK_ARB: WGL: WGL_ARB_create_context_profile",
            "glXCreateContextAttribsARB: GLX: GLX_ARB_create_context",
            "eglGetPlatformDisplay: EGL 1.5",
            "glClear: OpenGL 1.0; OpenGL ES 2.0"])
        done = run("--registry", GLX_REGISTRY.replace("glx.xml", "wgl.xml"), "--which", "wglCreateContextAttribsARB")
        self.assertEqual((done.returncode, done.stdout, done.stderr),
                         (0, "wglCreateContextAttribsARB: WGL: WGL_ARB_create_context\n", ""))


if __name__ == "__main__":
    GENERATOR = os.path.abspath(sys.argv.pop(1))
    sys.path.insert(0, os.path.dirname(GENERATOR))
    import output
    import tables
    from apis import APIS
    from registry import GenError
    if len(sys.argv) > 1:
        REGISTRY = sys.argv.pop(1)
    unittest.main(verbosity=2)
