#!/usr/bin/env python3
"""Checks that the front-coded names of a selection's slot table decode, group by group, to the
names of its command table, which are the registry's, as the loader decodes them: each entry is
a byte of how many bytes it shares with the name before it in the group (the first with the
API's command prefix, which the loader's name buffer starts with), a byte of how many follow,
and those.

    check_names.py DIR [API]

DIR holds the selection's API_slots.cpp and API_introspect.cpp; API is gl (the default), glx, wgl
or egl.
"""

import os
import re
import sys


def read(folder, name):
    with open(os.path.join(folder, name), encoding="utf-8") as f:
        return f.read()


def literal_bytes(text):
    """The bytes of the C string literals in text, octal escapes decoded."""
    data = bytearray()
    for literal in re.findall(r'"((?:[^"\\]|\\.)*)"', text):
        for escape, char in re.findall(r"\\([0-7]{1,3})|([^\\])", literal):
            data += bytes([int(escape, 8)]) if escape else char.encode("ascii")
    return bytes(data)


def decoded_groups(slots):
    """{group: [names]} as the loader reads them from the slot table, from the prefix its name
    buffer starts with."""
    start = "".join(re.search(r"^    char name\[.*\] = \{((?:'\w', )*'\w')\};$", slots, re.M)
                    .group(1).replace("'", "").split(", "))
    block = re.search(r"^const char names\[[^]]*\] =\n(.*?)^    \"\";$", slots, re.M | re.S).group(1)
    # Each line is one literal and a comment naming the command; only the literal is decoded.
    data = literal_bytes("\n".join(line.split("//")[0] for line in block.splitlines()))
    groups = {}
    entries = re.search(r"^const Group groups\[\] = \{\n(.*?)^\};", slots, re.M | re.S).group(1)
    for offset, first, count, name in re.findall(r"\{(\d+), (\d+), (\d+)\}, // (\S+)", entries):
        at, before, names = int(offset), start, []
        for _ in range(int(count)):
            shared, rest = data[at], data[at + 1]
            before = before[:shared] + data[at + 2:at + 2 + rest].decode("ascii")
            names.append(before)
            at += 2 + rest
        groups[name] = names
    return groups


def table_groups(introspect):
    """{group: [names]} of the command table."""
    names = re.findall(r'^    "(\w+)",$', introspect.split("_command_names[")[1].split("};")[0], re.M)
    lists = {m.group(1): [names[int(i)] for i in re.findall(r"\d+", m.group(2))]
             for m in re.finditer(r"^static const uint16_t (\w+)\[\] = \{(.*?)\};", introspect,
                                  re.M | re.S)}
    return {m.group(1): lists.get(m.group(2), [])
            for m in re.finditer(r'^    \{"([^"]+)", .*, (\w+)\},$', introspect, re.M)}


def main():
    folder = sys.argv[1]
    api = sys.argv[2] if len(sys.argv) > 2 else "gl"
    decoded = decoded_groups(read(folder, f"{api}_slots.cpp"))
    expected = table_groups(read(folder, f"{api}_introspect.cpp"))
    if not expected:
        sys.exit(f"FAIL: no groups found in {api}_introspect.cpp")
    wrong = [g for g in expected if decoded.get(g) != expected[g]]
    for g in wrong:
        print(f"FAIL: group {g} decodes to {decoded.get(g)}, not {expected[g]}")
    if list(decoded) != list(expected):
        print(f"FAIL: the slot table's groups {list(decoded)} are not the command table's")
        wrong.append("groups")
    count = sum(len(v) for v in expected.values())
    print(f"{len(expected)} groups, {count} names: {len(wrong)} groups differ")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
