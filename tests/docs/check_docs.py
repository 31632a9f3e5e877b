#!/usr/bin/env python3
"""The documentation against the tree it describes.

    check_docs.py pages SOURCE BUILD PAGE...
    check_docs.py facts SOURCE INCLUDE_DIR...

"pages" checks each Markdown page's shell blocks, links and the tree paths it names:
- a block preceded by the line RUN_MARK runs as written (sh -e, from the top of SOURCE) and
  must exit 0;
- a block of "$ command" lines followed by their output is a transcript: each command runs
  from the top of SOURCE and must print exactly the lines shown;
- every other block is checked dry, line by line: each command must exist (a path of the tree,
  a file of BUILD for "build/...", or a program on PATH), and the presets, -D options,
  toolchain files, --target targets and tree paths it names must exist. Such blocks install
  packages, need a display or take minutes; the tests named in docs/design.md run them.
A link must name a page that exists and, with "#anchor", one of its headings; a path of the
tree in backticks must exist.

"facts" checks the texts outside the generator that describe gridlet's selection against the
selection's generated headers (glload/gl_loader.h in the first INCLUDE_DIR that has it): the packages' descriptions (debian/control),
glload-info's man page and docs/glload.md state its versions, extensions and slot count;
debian/copyright names every file that carries the Khronos registry's content (generated, or a
registry itself) in an Apache-2.0 stanza, and no file that is gone.
"""

import fnmatch
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

RUN_MARK = "<!-- the docs test runs this block -->"
# The tree's top-level folders, for telling a path of the tree in prose.
TREE_PATH = re.compile(r"^(?:app|bench|cmake|debian|docs|examples|generator|glload|glload-info|"
                       r"harness|man|registry|tests|tools|\.ci)/[\w./-]*$")
# CMake's own variables that a page may set on the command line.
CMAKE_VARIABLES = {"BUILD_SHARED_LIBS", "CMAKE_BUILD_TYPE", "CMAKE_PREFIX_PATH",
                   "CMAKE_INSTALL_PREFIX", "CMAKE_TOOLCHAIN_FILE"}

SHELL_BUILTINS = {"cd", "export", "set", "test", "echo"}

failures = []


def fail(where, message):
    failures.append(f"{where}: {message}")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


# --- pages -----------------------------------------------------------------------------------

def blocks(text):
    """(line number, info string, lines, the line before the fence) of each fenced block."""
    found, lines = [], text.split("\n")
    i = 0
    while i < len(lines):
        match = re.match(r"^```(\w*)\s*$", lines[i])
        if not match:
            i += 1
            continue
        start, body = i, []
        i += 1
        while i < len(lines) and lines[i] != "```":
            body.append(lines[i])
            i += 1
        before = lines[start - 1] if start else ""
        found.append((start + 1, match.group(1), body, before))
        i += 1
    return found


def without_blocks(text):
    return re.sub(r"^```.*?^```\s*$", "", text, flags=re.M | re.S)


def anchor(heading):
    """The anchor a Markdown renderer makes of a heading."""
    text = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return text.replace(" ", "-")


class Tree:
    def __init__(self, source, build):
        self.source, self.build = source, build
        presets = json.loads(read(os.path.join(source, "CMakePresets.json")))
        self.presets = {kind: {p["name"] for p in presets.get(kind + "Presets", [])}
                        for kind in ("configure", "build", "test")}
        cmake_text = ""
        for folder, dirs, files in os.walk(source):
            dirs[:] = [d for d in dirs if not d.startswith(("build", ".", "obj-"))]
            for name in files:
                if name == "CMakeLists.txt" or name.endswith(".cmake"):
                    cmake_text += read(os.path.join(folder, name))
        declared = r"\b(?:option|cmake_dependent_option)\(\s*(\w+)|\bset\(\s*(\w+)\s[^)]*\bCACHE\b"
        self.options = {a or b for a, b in re.findall(declared, cmake_text)}
        self._targets = None

    def targets(self):
        if self._targets is None:
            cache = read(os.path.join(self.build, "CMakeCache.txt"))
            generator = re.search(r"^CMAKE_GENERATOR:INTERNAL=(.*)$", cache, re.M).group(1)
            if "Ninja" in generator:
                out = subprocess.run(["ninja", "-C", self.build, "-t", "targets", "all"],
                                     capture_output=True, text=True, check=True).stdout
                self._targets = {line.split(":")[0].split("/")[-1] for line in out.splitlines()}
            else:
                out = subprocess.run(["cmake", "--build", self.build, "--target", "help"],
                                     capture_output=True, text=True, check=True).stdout
                self._targets = set(re.findall(r"^\.\.\. (\S+)", out, re.M))
        return self._targets

    def exists(self, path):
        if path.startswith("build/"):
            return os.path.exists(os.path.join(self.build, path[len("build/"):]))
        return os.path.exists(os.path.join(self.source, path))


def check_command(tree, where, words):
    """One command of a block checked dry: what it runs and what it names exist."""
    while words and (words[0] == "sudo" or re.match(r"^\w+=", words[0])):
        words = words[1:]
    if not words:
        return
    program = words[0]
    if "/" in program:
        if not tree.exists(program):
            fail(where, f"{program} does not exist")
        elif not program.startswith("build/") and not os.access(
                os.path.join(tree.source, program), os.X_OK):
            fail(where, f"{program} is not executable")
    elif program not in SHELL_BUILTINS and shutil.which(program) is None:
        fail(where, f"{program} is not a program on PATH")
    for i, word in enumerate(words[1:], 1):
        before = words[i - 1]
        # Placeholders, globs, and what a command makes: none exists before it runs.
        if "$" in word or "<" in word or "*" in word or before in ("--out", "-o", "-B", "--prefix"):
            continue
        if before == "--preset":
            kind = {"cmake": "build" if "--build" in words else "configure",
                    "ctest": "test"}.get(program, "configure")
            if word not in tree.presets[kind]:
                fail(where, f"no {kind} preset {word}")
        elif word.startswith("-D"):
            name = word[2:].split("=")[0].split(":")[0]
            if name not in tree.options and name not in CMAKE_VARIABLES:
                fail(where, f"no CMake option {name}")
        elif before == "--toolchain" or (TREE_PATH.match(word) and not word.endswith("/")):
            if not tree.exists(word):
                fail(where, f"{word} does not exist")
        elif word.startswith("build/"):
            if not tree.exists(word):
                fail(where, f"{word} was not built")
    if "--target" in words:
        for name in words[words.index("--target") + 1:]:
            if name.startswith("-"):
                break
            if name not in tree.targets():
                fail(where, f"no target {name}")


def commands(lines):
    """(offset of its first line, words or None, error) of each of the block's commands:
    continuation lines joined, comments dropped, split at && || ; |."""
    joined, current, first = [], "", None
    for offset, line in enumerate(lines):
        first = offset if first is None else first
        current += line
        if line.endswith("\\"):
            current = current[:-1] + " "
            continue
        joined.append((first, current))
        current, first = "", None
    for offset, line in joined:
        try:
            # A command substitution stands for one word, checked no further.
            words = shlex.split(re.sub(r"\$\([^()]*\)", "$SUBST", line), comments=True)
        except ValueError as error:
            yield offset, None, f"cannot be read as a command: {error}"
            continue
        command = []
        for word in words:
            if word in ("&&", "||", ";", "|"):
                yield offset, command, None
                command = []
            else:
                command.append(word.strip("()"))
        yield offset, command, None


def run_block(tree, where, body):
    # What the block makes with mktemp goes into a scratch folder that goes with it.
    with tempfile.TemporaryDirectory() as scratch:
        result = subprocess.run(["sh", "-ec", "\n".join(body)], cwd=tree.source,
                                capture_output=True, text=True, timeout=600,
                                env=dict(os.environ, TMPDIR=scratch))
    if result.returncode != 0:
        fail(where, f"the block exited {result.returncode}:\n{result.stdout}{result.stderr}")


def run_transcript(tree, where, body):
    steps = []
    for line in body:
        if line.startswith("$ "):
            steps.append((line[2:], []))
        elif steps:
            steps[-1][1].append(line)
    for command, shown in steps:
        result = subprocess.run(["sh", "-c", command], cwd=tree.source, capture_output=True,
                                text=True, timeout=120)
        if result.returncode != 0 or result.stdout.splitlines() != shown:
            fail(where, f"$ {command}: status {result.returncode}, printed\n{result.stdout}"
                        f"{result.stderr}instead of\n" + "\n".join(shown))


def check_page(tree, page):
    text = read(page)
    name = os.path.relpath(page, tree.source)
    for line, info, body, before in blocks(text):
        where = f"{name}:{line}"
        if info != "sh":
            continue
        if before.strip() == RUN_MARK:
            print(f"{where}: run")
            run_block(tree, where, body)
        elif body and body[0].startswith("$ "):
            print(f"{where}: transcript run")
            run_transcript(tree, where, body)
        else:
            print(f"{where}: checked dry")
            for offset, words, error in commands(body):
                at = f"{name}:{line + 1 + offset}"
                if error:
                    fail(at, error)
                elif words:
                    check_command(tree, at, words)
    prose = without_blocks(text)
    for target in re.findall(r"\]\(([^)\s]+)\)", prose):
        if re.match(r"^\w+:", target):
            continue
        path, _, fragment = target.partition("#")
        linked = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
        if not os.path.exists(linked):
            fail(name, f"the link {target} names no file")
        elif fragment and linked.endswith(".md"):
            headings = re.findall(r"^#+ (.*)$", without_blocks(read(linked)), re.M)
            if fragment not in {anchor(h) for h in headings}:
                fail(name, f"the link {target} names no heading of {os.path.basename(linked)}")
    for path in re.findall(r"`([^`\s]+)`", prose):
        path = path.rstrip(".,:;")
        if TREE_PATH.match(path) and not tree.exists(path.rstrip("/")):
            fail(name, f"`{path}` does not exist")


# --- facts -----------------------------------------------------------------------------------

NUMBER_WORDS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
                "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen"]


def in_words(n):
    return NUMBER_WORDS[n] if n < len(NUMBER_WORDS) else str(n)


def listed(names):
    """Names as prose lists them: "A, B and C"."""
    return names[0] if len(names) == 1 else ", ".join(names[:-1]) + " and " + names[-1]


def selection(include_dirs):
    """The versions, extensions and command count of the selection whose headers these are."""
    found = [d for d in include_dirs if os.path.isfile(os.path.join(d, "glload/gl_loader.h"))]
    if not found:
        print(f"FAIL: no glload/gl_loader.h in {include_dirs}")
        sys.exit(1)
    include_dir = os.path.join(found[0], "glload")
    loader = read(os.path.join(include_dir, "gl_loader.h"))
    flags = re.findall(r"^GLLOAD_API extern int gl_has_(\w+);", loader, re.M)
    versions = [f.replace("_", ".") for f in flags if re.fullmatch(r"\d+_\d+", f)]
    extensions = ["GL_" + f for f in flags if not re.fullmatch(r"\d+_\d+", f)]
    introspect = read(os.path.join(include_dir, "gl_introspect.h"))
    count = re.search(r"^#define GLLOAD_COMMAND_COUNT (\d+)$", introspect, re.M)
    if not versions or not extensions or not count:
        print(f"FAIL: no selection read from {include_dir}: versions {versions}, extensions "
              f"{extensions}, command count {count and count.group(1)}")
        sys.exit(1)
    return versions, extensions, int(count.group(1))


def plain_roff(text):
    """A man page's words: font macros dropped, lines joined, no space before punctuation."""
    words = [re.sub(r"^\.(?:B|I|BR|BI|IR|RB|RI)\s+", "", line) for line in text.splitlines()
             if not re.match(r"^\.(?!B|I|R)\w*", line)]
    return re.sub(r"\s+([,.;)])", r"\1", re.sub(r"\s+", " ", " ".join(words)))


def check_control(source, versions, extensions, count):
    path = os.path.join(source, "debian/control")
    text = re.sub(r"\n ", " ", read(path))
    said = re.findall(r"flag per version from .*?slots", text)
    if not said:
        fail("debian/control", "no description says which versions and extensions glload has")
    want = (f"flag per version from {versions[0]} to {versions[-1]}, detects "
            f"{listed(extensions)}, and fills {count} typed entry-point slots")
    for sentence in said:
        if sentence != want:
            fail("debian/control", f"says {sentence!r}; the selection is {want!r}")


def check_glload_page(source, versions, extensions):
    text = re.sub(r"\s+", " ", read(os.path.join(source, "docs/glload.md")))
    said = re.search(r"`glload::glload` is gridlet's selection: OpenGL (\S+) to (\S+) in the \w+ "
                     r"profile and the extensions (.*?)\.", text)
    want = (versions[0], versions[-1], listed([f"`{e}`" for e in extensions]))
    if not said or said.groups() != want:
        fail("docs/glload.md", f"says {said and said.group(0)!r}; the selection is OpenGL "
                               f"{want[0]} to {want[1]} and the extensions {want[2]}")


def check_man(source, versions, extensions):
    path = os.path.join(source, "man/glload-info.1")
    raw = read(path)
    text = plain_roff(raw)
    want = (f"the {in_words(len(versions))} feature flags {versions[0]} to {versions[-1]}, the "
            f"{in_words(len(extensions))} extension flags {listed(extensions)},")
    if want not in text:
        said = re.search(r"the \w+ feature flags .*?extension flags[^,]*(?:,[^,]*){0,3}", text)
        fail("man/glload-info.1", f"says {said and said.group(0)!r}; the selection is {want!r}")
    # The sample report shows every extension flag and ends the feature flags at the last one.
    shown = re.findall(r"^  (GL_\w+)=[01]$", raw, re.M)
    if sorted(set(shown)) != sorted(extensions):
        fail("man/glload-info.1", f"the sample report's extension flags are {shown}")
    for line in re.findall(r"^feature flags: .*$", raw, re.M):
        last = line.split()[-1].split("=")[0]
        if last != versions[-1]:
            fail("man/glload-info.1", f"the sample line {line!r} does not end at {versions[-1]}")


def tracked_files(source):
    result = subprocess.run(["git", "-C", source, "ls-files", "-z"], capture_output=True)
    if result.returncode == 0:
        return [p for p in result.stdout.decode().split("\0") if p and
                os.path.isfile(os.path.join(source, p))]
    found = []
    for folder, dirs, files in os.walk(source):
        dirs[:] = [d for d in dirs if not d.startswith(("build", ".", "obj-"))]
        found += [os.path.relpath(os.path.join(folder, f), source) for f in files]
    return found


def khronos_material(source, path):
    """Whether the file carries the Khronos registry's content: it says in its first lines that
    the generator made it, or that it is the Khronos Group's."""
    with open(os.path.join(source, path), "rb") as f:
        head = f.read(1000).decode("utf-8", "replace").split("\n")[:10]
    return any(re.search(r"\bgenerated\b.*\bby \S*gen_glload", line, re.I) or
               re.search(r"Copyright .*The Khronos Group", line) for line in head)


def check_copyright(source):
    stanzas = [dict(re.findall(r"^(\S+):((?:.*)(?:\n .*)*)", block, re.M))
               for block in read(os.path.join(source, "debian/copyright")).split("\n\n")]
    files = tracked_files(source)
    khronos = []
    for stanza in stanzas:
        if "Files" not in stanza:
            continue
        patterns = stanza["Files"].split()
        for pattern in patterns:
            if pattern != "*" and not any(fnmatch.fnmatchcase(f, pattern) for f in files):
                fail("debian/copyright", f"Files: {pattern} names nothing in the tree")
        if "Apache-2.0" in stanza.get("License", "") and patterns != ["*"]:
            khronos += patterns
    for path in files:
        if khronos_material(source, path) and not any(fnmatch.fnmatchcase(path, p)
                                                      for p in khronos):
            fail("debian/copyright", f"{path} carries the Khronos registry's content, but no "
                                     f"Apache-2.0 stanza names it")


def main(argv):
    mode = argv[1] if len(argv) > 1 else ""
    if mode == "pages" and len(argv) > 4:
        tree = Tree(os.path.abspath(argv[2]), os.path.abspath(argv[3]))
        for page in argv[4:]:
            check_page(tree, os.path.abspath(page))
    elif mode == "facts" and len(argv) > 3:
        source = os.path.abspath(argv[2])
        versions, extensions, count = selection(argv[3:])
        check_control(source, versions, extensions, count)
        check_man(source, versions, extensions)
        check_glload_page(source, versions, extensions)
        check_copyright(source)
    else:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
