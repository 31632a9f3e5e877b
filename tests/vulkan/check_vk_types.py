#!/usr/bin/env python3
"""Checks a generated <glload/vk_types.h> against the system's <vulkan/vulkan.h>: every type it
declares, every value of its enums and constants, and the layout of every structure and union.

    check_vk_types.py --cxx CXX --cc CC --include DIR --registry vk.xml [--define MACRO ...]

The two headers declare the same names, so they cannot meet in one translation unit: one C++
program is written that prints, for each name the generated header declares, what the compiler
makes of it (a type's canonical name through typeid, which resolves every typedef; an enum
value or constant; a structure's size, alignment and each member's offset), and it is built
twice, once on each header, with the same platform macros (--define). Both must build, and
their outputs must be the same line for line. The generated header must also compile as C99
without a warning. Declarations behind a platform macro that is not
defined are left out, as the preprocessor leaves them out.

Where the folder holds a loader's header, <glload/vk_loader.h>, every slot (vk_slot_vkX) and
every member of its device table (GlVkDeviceTable) is checked the same way against the system's
PFN_vkX, for each command whose PFN_ type the platform macros declare.

Nothing the selection's versions and extensions require may be missing either: the header
records the selection, and every type and command that the registry's unconditional blocks of
those name (but for a platform's whose macro is not defined) must be declared in it.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

GUARD = re.compile(r"#if (defined\((?:VK_USE_PLATFORM_\w+|VK_ENABLE_BETA_EXTENSIONS)\)"
                   r"(?: \|\| defined\(\w+\))*)$")


def visible_lines(text, defines):
    """The header's lines but those behind a platform macro that is not defined."""
    lines, hidden = [], 0  # the depth of #if within a hidden part
    for line in text.splitlines():
        if hidden:
            if re.match(r"#\s*if", line):
                hidden += 1
            elif re.match(r"#\s*endif", line):
                hidden -= 1
            continue
        m = GUARD.match(line)
        if m and not any(macro in defines for macro in re.findall(r"defined\((\w+)\)", line)):
            hidden = 1
            continue
        lines.append(line)
    return lines


def declared(lines):
    """(types, [(value name, kind)], {aggregate: [members]}) the header declares."""
    types, enums, values, aggregates = [], [], [], {}
    current = None
    in_enum = False
    for line in lines:
        if current is not None:
            if line == "};":
                current = None
                continue
            m = re.fullmatch(r"    (.*?)(\w+)((?:\[\w+\])*)(:\d+)?;", line)
            if m is None:
                sys.exit(f"FAIL: cannot read the member line {line!r}")
            if not m.group(4):  # a bit-field has no offset
                aggregates[current].append(m.group(2))
            continue
        if in_enum:
            m = re.fullmatch(r"    (\w+) = .*", line)
            if m:
                values.append((m.group(1), "integer"))
            elif line.startswith("}"):
                in_enum = False
            continue
        m = re.fullmatch(r"(struct|union) (\w+) \{", line)
        if m:
            current = m.group(2)
            aggregates[current] = []
            continue
        m = re.fullmatch(r"typedef enum (\w+) \{", line)
        if m:
            enums.append(m.group(1))
            in_enum = True
            continue
        m = re.fullmatch(r"static const \w+ (\w+) = .*;", line)
        if m:
            values.append((m.group(1), "integer"))
            continue
        m = re.fullmatch(r"#define (VK_\w+) (\S.*)", line)
        if m and not m.group(1).startswith(("VK_USE_", "VK_DEFINE_", "VK_NULL_")) and \
                not m.group(1).endswith("_H_"):
            value = m.group(2)
            if "(" in m.group(1):
                continue
            kinds = dict(values)
            kind = "string" if value.startswith('"') else "float" if re.fullmatch(
                r"[0-9.]+F", value) else kinds.get(value, "integer")
            values.append((m.group(1), kind))
            continue
        m = re.fullmatch(r"typedef .*?\b(\w+);", line) or re.fullmatch(
            r"typedef [^(]*\(VKAPI_PTR \*(\w+)\)\(.*", line) or re.fullmatch(
            r"VK_DEFINE(?:_NON_DISPATCHABLE)?_HANDLE\((\w+)\)", line)
        if m:
            types.append(m.group(1))
    return sorted(set(types)), enums, values, aggregates


def required(registry, header, defines):
    """The types and commands (as PFN_ types) the selection the header records requires, by the
    registry's unconditional blocks, and the defines among them."""
    m = re.search(r"--api vulkan --version (\d+\.\d+)(?: --extensions ([\w,]+))?", header)
    if m is None:
        sys.exit("FAIL: the header does not record its selection")
    version = tuple(int(n) for n in m.group(1).split("."))
    extensions = (m.group(2) or "").split(",") if m.group(2) else []
    root = ET.parse(registry).getroot()
    protect = {p.get("name"): p.get("protect") for p in root.iter("platform")}
    elements = {t.get("name") or t.findtext("name"): t for t in root.find("types") if t.tag == "type"}
    categories = {name: t.get("category") for name, t in elements.items()}
    owners = [f for f in root.findall("feature")
              if tuple(int(n) for n in f.get("number").split(".")) <= version]
    by_name = {e.get("name"): e for e in root.find("extensions")}
    for name in extensions:
        e = by_name[name]
        if e.get("platform") is None or protect[e.get("platform")] in defines:
            owners.append(e)
    types, macros = set(), set()
    for owner in owners:
        for block in owner.findall("require"):
            if block.get("feature") or block.get("extension"):
                continue
            for item in block:
                if item.tag == "command":
                    types.add("PFN_" + item.get("name"))
                elif item.tag == "type" and categories.get(item.get("name")) == "define":
                    # Not one the registry leaves commented out, as the system's header does.
                    if re.search(r"^\s*#define", "".join(elements[item.get("name")].itertext()), re.M):
                        macros.add(item.get("name"))
                elif item.tag == "type" and categories.get(item.get("name")) not in (None, "include"):
                    types.add(item.get("name"))
    return types, macros


def loader_slots(include, types):
    """[(what, glload's expression of its type, the system's)] of a loader's slots and table."""
    path = os.path.join(include, "glload", "vk_loader.h")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        text = f.read()
    table = re.search(r"typedef struct GlVkDeviceTable \{\n(.*?)\n\} GlVkDeviceTable;", text, re.S)
    slots = re.findall(r"^\w+ extern GlProc_(\w+) vk_slot_\1;$", text, re.M)
    members = re.findall(r"^    GlProc_(\w+) \1;$", table.group(1), re.M) if table else []
    if not slots or not members:
        sys.exit(f"FAIL: {path} declares {len(slots)} slots and {len(members)} table members")
    declared_types = set(types)
    return [(f"slot vk_slot_{c}", f"decltype(vk_slot_{c})", f"PFN_{c}") for c in slots
            if f"PFN_{c}" in declared_types] + \
        [(f"member GlVkDeviceTable.{c}", f"decltype(GlVkDeviceTable::{c})", f"PFN_{c}")
         for c in members if f"PFN_{c}" in declared_types]


def program(include, defines, types, enums, values, aggregates, slots=(), ours=True):
    out = ["#include <cstddef>", "#include <cstdio>", "#include <typeinfo>"]
    out += [f"#define {d}" for d in defines]
    out += [include, "", "int main() {"]
    for t in types:
        out.append(f'    std::printf("type {t} %s\\n", typeid({t}).name());')
    for t in enums:
        out.append(f'    std::printf("enum {t} %zu\\n", sizeof({t}));')
    for name, kind in values:
        if kind == "string":
            out.append(f'    std::printf("value {name} %s\\n", {name});')
        elif kind == "float":
            out.append(f'    std::printf("value {name} %.9g\\n", (double)({name}));')
        else:
            out.append(f'    std::printf("value {name} %lld\\n", (long long)({name}));')
    for name, members in aggregates.items():
        out.append(f'    std::printf("layout {name} %zu %zu\\n", sizeof({name}), alignof({name}));')
        for m in members:
            out.append(f'    std::printf("member {name}.{m} %zu\\n", offsetof({name}, {m}));')
    for what, own, system in slots:
        out.append(f'    std::printf("{what} %s\\n", typeid({own if ours else system}).name());')
    out += ["    return 0;", "}"]
    return "\n".join(out) + "\n"


def build_and_run(args, work, name, source, includes):
    path = os.path.join(work, name + ".cpp")
    with open(path, "w", encoding="utf-8") as f:
        f.write(source)
    exe = os.path.join(work, name)
    flags = sum((["-I", d] for d in includes), [])
    done = subprocess.run([args.cxx, "-std=c++17", "-w", *flags, path, "-o", exe],
                          capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"FAIL: the program on {name}'s header does not build:\n{done.stderr[:6000]}")
    return subprocess.run([exe], capture_output=True, text=True, check=True).stdout.splitlines()


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--cxx", required=True)
    ap.add_argument("--cc", required=True)
    ap.add_argument("--include", required=True)
    ap.add_argument("--registry", required=True)
    ap.add_argument("--define", action="append", default=[])
    args = ap.parse_args()

    header = os.path.join(args.include, "glload", "vk_types.h")
    with open(header, encoding="utf-8") as f:
        text = f.read()
    lines = visible_lines(text, set(args.define))
    types, enums, values, aggregates = declared(lines)
    wanted_types, wanted_macros = required(args.registry, text, set(args.define))
    macros = {m.group(1) for m in (re.match(r"#define (\w+)", line) for line in lines) if m}
    missing = sorted((wanted_types - set(types) - set(enums)) | (wanted_macros - macros))
    if missing:
        sys.exit(f"FAIL: {header} lacks what its selection requires: {', '.join(missing[:40])}")
    if not types or not values or not aggregates:
        sys.exit(f"FAIL: {header} declares {len(types)} types, {len(values)} values and "
                 f"{len(aggregates)} structures")
    with tempfile.TemporaryDirectory() as work:
        c_source = os.path.join(work, "c99.c")
        with open(c_source, "w", encoding="utf-8") as f:
            f.write("".join(f"#define {d}\n" for d in args.define) + "#include <glload/vk_types.h>\n"
                    + ("#include <glload/vulkan.h>\n"
                       if os.path.exists(os.path.join(args.include, "glload", "vulkan.h")) else "")
                    + "int main(void) { return VK_HEADER_VERSION > 0 ? 0 : 1; }\n")
        done = subprocess.run([args.cc, "-std=c99", "-Wall", "-Wextra", "-Wpedantic", "-Werror",
                               "-fsyntax-only", "-I", args.include, c_source],
                              capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit(f"FAIL: {header} does not compile as C99:\n{done.stderr[:6000]}")
        slots = loader_slots(args.include, types)
        own_header = "#include <glload/vk_loader.h>" if slots else "#include <glload/vk_types.h>"
        ours = build_and_run(args, work, "glload", program(
            own_header, args.define, types, enums, values, aggregates, slots), [args.include])
        theirs = build_and_run(args, work, "system", program(
            "#include <vulkan/vulkan.h>", args.define, types, enums, values, aggregates, slots,
            ours=False), [])
    differ = [f"glload: {a}\n  system: {b}" for a, b in zip(ours, theirs) if a != b]
    for line in differ[:50]:
        print("FAIL: " + line)
    if len(ours) != len(theirs):
        print(f"FAIL: {len(ours)} lines against {len(theirs)}")
    members = sum(len(m) for m in aggregates.values())
    print(f"{len(types)} types, {len(enums)} enums, {len(values)} values, {len(aggregates)} structures and unions "
          f"with {members} members" + (f", {len(slots)} slots and table members" if slots else "")
          + f" checked: {len(differ)} differ")
    return 1 if differ or len(ours) != len(theirs) else 0


if __name__ == "__main__":
    sys.exit(main())
