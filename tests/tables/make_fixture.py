#!/usr/bin/env python3
"""Writes a selection whose tables hold the names the tables find hardest: a registry cut from
gl.xml with extensions of every length from 4 to 255 bytes, names that hash alike, names whose
search wraps around the end of the hash table, and a command with a name of 255 bytes; the
generator's arguments for it; and the C++ cases the loader is tested with.

    make_fixture.py GL_XML OUT_DIR

OUT_DIR gets registry.xml, selection.args and cases.h. The generator's own hash (tables.py)
picks the colliding and the wrapping names, so the loader finds them only where its hash is the
generator's.
"""

import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir, "generator"))
sys.path.insert(0, os.path.join(HERE, os.pardir, "generator"))
import registry_fixtures  # noqa: E402
import tables  # noqa: E402

LONG_COMMAND = "gl" + "LongName" * 31 + "Abcde"  # 255 bytes
SIZE = 1024  # entries of the extension table: for 257 to 512 names


def extension_names():
    names = []
    for length in range(4, 256):  # "GL_x" on: every length an extension name can have
        names.append("GL_" + ("L" * 252 + f"{length:03d}")[3 - length:])
    # Alike in length and in their first and last eight bytes, so in their hash: one chain.
    names += [f"GL_same{c}hash_X" for c in "ABCD"]  # 17 bytes; byte 8 is in neither block
    names += [f"GL_c{c}7" for c in "xy"]  # short names differing in one byte
    # Names whose search starts at the table's last entry, so that it wraps to the first.
    last = SIZE - 1
    wrapping = [n for n in (f"GL_wrap_{i}" for i in range(200000))
                if tables.name_hash(n) & last == last][:3]
    names += wrapping
    assert len(set(names)) == len(names) and SIZE // 4 < len(names) <= SIZE // 2, len(names)
    return names, wrapping


def misses(names):
    """Names of every length from 0 to 255 that are not extensions of the selection: each name with
    its first or last byte changed, one byte shorter or longer, and a byte in the middle changed."""
    taken = set(names)
    found = []
    for n in names:
        middle = len(n) // 2
        for other in [n[:-1], n + "x", "H" + n[1:], n[:-1] + "#", n[:middle] + "#" + n[middle + 1:]]:
            if other not in taken:
                found.append(other)
    found += ["", "G", "GL", "GL_"] + ["x" * n for n in range(256)]
    return sorted(set(found) - taken)


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    gl_xml, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    names, wrapping = extension_names()
    root = ET.fromstring(registry_fixtures.small_registry(gl_xml))
    extensions = root.find("extensions")
    for n in names:
        ET.SubElement(extensions, "extension", name=n, supported="gl")
    # A command of the longest name glload takes, with the last extension.
    command = ET.SubElement(root.find("commands"), "command")
    proto = ET.SubElement(command, "proto")
    proto.text = "void "
    ET.SubElement(proto, "name").text = LONG_COMMAND
    require = ET.SubElement(extensions[-1], "require")
    ET.SubElement(require, "command", name=LONG_COMMAND)
    with open(os.path.join(out, "registry.xml"), "wb") as f:
        f.write(ET.tostring(root, encoding="utf-8", xml_declaration=True))
    with open(os.path.join(out, "selection.args"), "w", encoding="utf-8") as f:
        f.write("--api gl --version 1.1\n--extensions " + ",".join(names) + "\n")
    table = tables.extension_table(names)
    assert len(table) == SIZE and all(table[i] for i in (SIZE - 1, 0)), "no search wraps"
    with open(os.path.join(out, "cases.h"), "w", encoding="utf-8") as f:
        f.write("// Written by make_fixture.py: the extensions of the selection in detection order,\n"
                "// names that are none of them, and the command of 255 bytes.\n")
        f.write("const char *const extension_names[] = {\n")
        f.writelines(f"    {c_string(n)},\n" for n in names)
        f.write("};\nconst char *const other_names[] = {\n")
        f.writelines(f"    {c_string(n)},\n" for n in misses(names))
        f.write(f"}};\nconst char long_command[] = {c_string(LONG_COMMAND)};\n")


if __name__ == "__main__":
    main()
