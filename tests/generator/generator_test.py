#!/usr/bin/env python3
"""The generator on its own: bad selections fail cleanly, and the selections it computes from the
registry hold what the registry says.

    generator_test.py GENERATOR [REGISTRY]
"""

import atexit
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

GENERATOR = None
REGISTRY = "/usr/share/khronos-api/gl.xml"
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CORE = os.path.join(ROOT, "glload")


def run(*args):
    return subprocess.run([sys.executable, GENERATOR, *args], capture_output=True, text=True)


def group_loaders(command_table):
    """{group suffix: [names queried, in order]} from a generated gl_introspect.cpp."""
    names = re.findall(r'^    "(\w+)",$', command_table.split("gl_command_names")[1].split("};")[0],
                       re.M)
    lists = {m.group(1): [names[int(i)] for i in re.findall(r"\d+", m.group(2))]
             for m in re.finditer(r"^static const uint16_t (\w+)\[\] = \{(.*?)\};", command_table,
                                  re.M | re.S)}
    return {m.group(1): lists.get(m.group(2), [])
            for m in re.finditer(r"^    \{.*, gl_load_group_(\w+), \d+, (\w+)\},$", command_table, re.M)}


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
        done = run(*args, "--registry", REGISTRY, "--core", CORE, "--out", self.dir)
        if done.returncode != 0:
            raise AssertionError(f"{' '.join(args)} failed: {done.stderr}")

    def read(self, relative):
        with open(os.path.join(self.dir, relative), encoding="utf-8") as f:
            return f.read()

    @property
    def groups(self):
        return group_loaders(self.read("gl_introspect.cpp"))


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
                             ("unused", lambda text: text.replace("@usual_names@", ""))]:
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
            ("compatibility-only extension for core",
             gl45 + ["--profile", "core", "--extensions", "GL_ARB_multisample"],
             "GL_ARB_multisample is not an extension of OpenGL core profile in"),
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
            ("no core", ["--api", "gl", "--version", "4.5"], "--core is needed"),
            ("core without its manifest", gl45 + ["--core", self.work],
             "cannot read " + os.path.join(self.work, "files.txt")),
            ("template with a list the generator lacks", gl45 + ["--core", self.cores["unknown"]],
             "the generator has no @no_such_list@"),
            ("core whose templates leave out a list", gl45 + ["--core", self.cores["unused"]],
             "uses @usual_names@"),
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
        self.assertEqual(sorted(os.listdir(out)), ["gl_heap.h", "gl_introspect.cpp", "gl_loader.cpp",
                                                   "gl_selection.h", "gl_slots.cpp", "gl_wgl.cpp",
                                                   "gl_wgl.h", "include"])


class ComputedSelections(unittest.TestCase):

    def test_compatibility_3_3_is_the_programs_list_but_for_two_names_it_adds(self):
        ours = Generated.of("--api", "gl", "--version", "3.3", "--extensions",
                            "GL_ARB_multisample,GL_ARB_robustness,GL_KHR_debug").groups
        with open(os.path.join(ROOT, "glload", "gl_introspect.cpp"), encoding="utf-8") as f:
            program = group_loaders(f.read())
        # gridlet's list loads glSampleCoverage with GL_ARB_multisample and glReadnPixels with
        # GL_ARB_robustness; the registry has them in groups 1.3 and 4.5.
        program["ARB_multisample"].remove("glSampleCoverage")
        program["ARB_robustness"].remove("glReadnPixels")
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

    def test_header_records_the_selection_and_the_registry(self):
        header = Generated.of("--api", "gl", "--version", "4.5", "--profile", "core", "--extensions",
                              "GL_KHR_debug").read("include/glload/gl_loader.h")
        self.assertIn(" * Selection: OpenGL 4.5 core profile with GL_KHR_debug,", header)
        self.assertIn("--api gl --version 4.5 --profile core --extensions GL_KHR_debug", header)
        self.assertRegex(header, r"Registry: gl.xml of Debian's khronos-api \S+\.")
        # A copy of the registry is not Debian's file any more: its hash stands instead.
        with tempfile.TemporaryDirectory() as work:
            copy = os.path.join(work, "gl.xml")
            shutil.copy(REGISTRY, copy)
            with open(copy, "ab") as f:
                f.write(b"\n")
            with open(copy, "rb") as f:
                digest = hashlib.sha256(f.read()).hexdigest()
            out = os.path.join(work, "out")
            self.assertEqual(run("--api", "gl", "--version", "2.1", "--registry", copy,
                                 "--core", CORE, "--out", out).returncode, 0)
            with open(os.path.join(out, "include", "glload", "gl_loader.h"), encoding="utf-8") as f:
                self.assertIn(f"Registry: gl.xml with SHA-256 {digest}.", f.read())


if __name__ == "__main__":
    GENERATOR = sys.argv.pop(1)
    if len(sys.argv) > 1:
        REGISTRY = sys.argv.pop(1)
    unittest.main(verbosity=2)
