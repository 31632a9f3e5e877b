#!/usr/bin/env python3
"""Seeded mutants of a registry against the generator: a small registry cut from the real one,
damaged in one to three random places each (a character of a name, a type, a value or an
attribute changed, added or removed; an element removed, doubled, moved or renamed; the texts of
two elements swapped; now and then the file's bytes themselves), then handed to the generator
with one selection, every other one as a checked loader (OpenGL's; --api vulkan cuts vk.xml and
checks Vulkan's declarations instead). Every run must end within its time and either be turned away (status 2 and
one line on standard error) or succeed with output that compiles, as C++ and its headers as C;
a traceback, any other status or a hang fails.

    registry_mutants.py --generator GEN --registry gl.xml|vk.xml [--api gl|vulkan] --cxx CXX --cc CC
                        [--mutants N | --seconds S] [--seed K] [--jobs J] [--keep DIR]

Prints the counts of each outcome; exits 1 if any mutant failed, and keeps those mutants'
registries in DIR (default: a new temporary folder) for running again.
"""

import argparse
import copy
import hashlib
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ET

import registry_fixtures

ALPHABET = ("abcxyzGLN_019 *(),;#./\\-\n\t\u00e9\u2028\x01<&\"'")
TAGS = ["name", "ptype", "param", "proto", "command", "enum", "enums", "type", "types", "require",
        "remove", "feature", "extension", "commands", "apientry", "x"]
VALUES = ["", "gl", "gles2", "core", "compatibility", "1.0", "9.9", "0x1", "-1", "u", "ull",
          "gl|gles2", "GLenum", "GL_KHR_debug", "glClear", "struct _cl_context"]
# vk.xml's own elements and values besides.
VK_TAGS = TAGS + ["member", "platform", "platforms", "comment", "alias"]
VK_VALUES = VALUES + ["vulkan", "disabled", "instance", "device", "xlib", "VkFlags", "VkFlags64",
                      "VK_KHR_surface", "VK_VERSION_1_1", "VkStructureType", "1000", "64", "struct",
                      "handle", "enum", "bitmask", "funcpointer", "(~0U)", "\"VK_X\""]
TIMEOUT = 60


def change_text(rng, text):
    at = rng.randrange(len(text) + 1)
    op = rng.randrange(4)
    if op == 0 or not text:
        return text[:at] + rng.choice(ALPHABET) + text[at:]
    at = min(at, len(text) - 1)
    if op == 1:
        return text[:at] + text[at + 1:]
    if op == 2:
        return text[:at] + rng.choice(ALPHABET) + text[at + 1:]
    end = min(len(text), at + rng.randrange(1, 8))
    return text[:end] + text[at:end] + text[end:]  # a piece doubled


def mutate(rng, root, tags=TAGS, values=VALUES):
    """One random change to the tree; returns what it did."""
    parents = {child: parent for parent in root.iter() for child in parent}
    elements = [e for e in root.iter() if e is not root]
    elem = rng.choice(elements)
    parent = parents[elem]
    op = rng.randrange(9)
    if op <= 2:  # the commonest: one character of a text or an attribute
        places = [("text", None)] * (elem.text is not None) + [("tail", None)] * (elem.tail is not None)
        places += [("attr", key) for key in elem.attrib]
        if not places:
            places = [("text", None)]
        where, key = rng.choice(places)
        if where == "attr":
            elem.set(key, change_text(rng, elem.get(key)))
        else:
            setattr(elem, where, change_text(rng, getattr(elem, where) or ""))
        return f"changed the {key or where} of a <{elem.tag}>"
    if op == 3:
        parent.remove(elem)
        return f"removed a <{elem.tag}>"
    if op == 4:
        parent.insert(list(parent).index(elem) + 1, copy.deepcopy(elem))
        return f"doubled a <{elem.tag}>"
    if op == 5:
        parent.remove(elem)
        target = rng.choice([e for e in root.iter()])
        target.insert(rng.randrange(len(target) + 1), elem)
        return f"moved a <{elem.tag}>"
    if op == 6:
        old = elem.tag
        elem.tag = rng.choice(tags)
        return f"renamed a <{old}> to <{elem.tag}>"
    if op == 7:
        same = [e for e in elements if e.tag == elem.tag and e is not elem]
        if same:
            other = rng.choice(same)
            elem.text, other.text = other.text, elem.text
        return f"swapped the texts of two <{elem.tag}>"
    key = rng.choice(list(elem.attrib) or ["name", "api", "number", "value", "supported"])
    if rng.random() < 0.3:
        elem.attrib.pop(key, None)
        return f"removed the {key} of a <{elem.tag}>"
    elem.set(key, rng.choice(values))
    return f"set the {key} of a <{elem.tag}>"


def mutant(seed, index, small, vulkan=False):
    """The bytes of mutant index of the seed, and what was done to it."""
    rng = random.Random(f"{seed}:{index}")
    root = ET.fromstring(small)
    words = (VK_TAGS, VK_VALUES) if vulkan else (TAGS, VALUES)
    done = [mutate(rng, root, *words) for _ in range(rng.randint(1, 3))]
    data = ET.tostring(root, encoding="utf-8")
    if rng.random() < 0.1:  # now and then the file itself, which may stop being XML
        at = rng.randrange(len(data))
        data = data[:at] + bytes([rng.randrange(256)]) + data[at + rng.randrange(0, 3):]
        done.append("changed a byte of the file")
    return data, done


def output_digest(folder):
    """The output's hash, but for the line that records the registry's own."""
    digest = hashlib.sha256()
    for relative, data in sorted(registry_fixtures.tree(folder).items()):
        data = re.sub(rb"Registry: \w+\.xml with SHA-256 [0-9a-f]+", b"", data or b"")
        digest.update(relative.encode() + b"\0" + data + b"\0")
    return digest.hexdigest()


def run_mutant(args, seed, index, small, baseline, work):
    """(outcome, detail): rejected, unchanged, compiled, or a failure."""
    vulkan = args.api == "vulkan"
    data, done = mutant(seed, index, small, vulkan)
    folder = os.path.join(work, f"mutant-{index}")
    os.makedirs(folder)
    registry = os.path.join(folder, "vk.xml" if vulkan else "gl.xml")
    with open(registry, "wb") as f:
        f.write(data)
    out = os.path.join(folder, "out")
    # Every other mutant makes a checked loader, whose report the registry also writes.
    checked = ["--checked"] if index % 2 and not vulkan else []
    try:
        try:
            result = registry_fixtures.run_generator(
                args.generator, selection_of(args) + checked + [
                    "--registry", registry, "--core", registry_fixtures.CORE, "--out", out],
                timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            return "hang", done, data
        lines = result.stderr.splitlines()
        if "Traceback" in result.stderr or result.returncode not in (0, 2):
            return "traceback", done + [f"status {result.returncode}: {result.stderr.strip()}"], data
        if result.returncode == 2:
            if len(lines) != 1 or not lines[0].startswith("gen_glload.py: ") or os.path.exists(out):
                return "bad failure", done + [repr(result.stderr)], data
            return "rejected", done, None
        if output_digest(out) == baseline[bool(checked)]:
            return "unchanged", done, None
        errors = compile_errors_of(args)(out, args.cxx, args.cc)
        if errors:
            return "does not compile", done + [errors], data
        return "compiled", done, None
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def selection_of(args):
    return registry_fixtures.VK_SELECTION if args.api == "vulkan" else registry_fixtures.SELECTION


def compile_errors_of(args):
    if args.api == "vulkan":
        return registry_fixtures.vulkan_compile_errors
    return registry_fixtures.compile_errors


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--generator", required=True)
    ap.add_argument("--registry", required=True)
    ap.add_argument("--api", choices=["gl", "vulkan"], default="gl")
    ap.add_argument("--cxx", default="c++")
    ap.add_argument("--cc", default="cc")
    ap.add_argument("--mutants", type=int)
    ap.add_argument("--seconds", type=float)
    ap.add_argument("--seed", default="1")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--keep")
    args = ap.parse_args()
    if (args.mutants is None) == (args.seconds is None):
        ap.error("give --mutants or --seconds")

    vulkan = args.api == "vulkan"
    small = (registry_fixtures.small_vulkan_registry if vulkan else
             registry_fixtures.small_registry)(args.registry)
    work = tempfile.mkdtemp(prefix="registry_mutants.")
    try:
        good = os.path.join(work, "vk.xml" if vulkan else "gl.xml")
        with open(good, "wb") as f:
            f.write(small)
        baseline = {}  # of a plain loader and of a checked one
        for checked in (False,) if vulkan else (False, True):
            out = os.path.join(work, f"baseline-{checked}")
            result = registry_fixtures.run_generator(
                args.generator, selection_of(args) + ["--checked"] * checked + [
                    "--registry", good, "--core", registry_fixtures.CORE, "--out", out])
            if result.returncode != 0:
                sys.exit(f"registry_mutants: the unchanged registry fails: {result.stderr.strip()}")
            errors = compile_errors_of(args)(out, args.cxx, args.cc)
            if errors:
                sys.exit(f"registry_mutants: the unchanged registry's output does not compile: "
                         f"{errors}")
            baseline[checked] = output_digest(out)

        counts, failures = {}, []
        lock = threading.Lock()
        deadline = time.monotonic() + args.seconds if args.seconds else None
        next_index = iter(range(10 ** 9))

        def worker():
            while True:
                with lock:
                    index = next(next_index)
                if args.mutants is not None and index >= args.mutants:
                    return
                if deadline is not None and time.monotonic() >= deadline:
                    return
                outcome, done, data = run_mutant(args, args.seed, index, small, baseline, work)
                with lock:
                    counts[outcome] = counts.get(outcome, 0) + 1
                    if data is not None:
                        failures.append((index, outcome, done, data))

        threads = [threading.Thread(target=worker) for _ in range(args.jobs)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
    finally:
        shutil.rmtree(work, ignore_errors=True)

    total = sum(counts.values())
    order = ["rejected", "unchanged", "compiled", "traceback", "bad failure", "hang",
             "does not compile", "failed"]
    print(f"{total} mutants of seed {args.seed}: " + ", ".join(
        f"{counts.get(k, 0)} {k}" for k in order if counts.get(k) or k in order[:3]))
    if not failures:
        return 0
    keep = args.keep or tempfile.mkdtemp(prefix="registry_mutants_failed.")
    os.makedirs(keep, exist_ok=True)
    for index, outcome, done, data in sorted(failures):
        path = os.path.join(keep, f"mutant-{index}.xml")
        with open(path, "wb") as f:
            f.write(data)
        print(f"mutant {index}: {outcome}: {'; '.join(done)}\n    {path}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
