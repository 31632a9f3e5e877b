"""The data of the slot table in the forms gl_slots.cpp.in reads: every group's names compressed
into one string, the groups' places in it, and a hash table of the extensions' names. The
template's code reads them back; the two must agree."""

from registry import GenError

LIMIT = 0xFFFF  # queries and extensions are counted with 16 bits: at most 65535 of each


def shared_prefix(a, b):
    """How many characters a and b begin with alike: a binary search of slices compared whole."""
    low, high = 0, min(len(a), len(b))
    while low < high:
        middle = (low + high + 1) // 2
        if a[:middle] == b[:middle]:
            low = middle
        else:
            high = middle - 1
    return low


def encode_names(names, start):
    """A group's names, each as the text of a C string literal: how many bytes it shares with
    the name before it (the first with start, the API's command prefix), how many follow, and
    those. The counts are three-digit octal escapes, so that a digit after one cannot extend it.
    Also the number of bytes."""
    codes, size = [], 0
    before = start
    for name in names:
        shared = min(shared_prefix(before, name), 255)
        rest = name[shared:]
        codes.append(f"\\{shared:03o}\\{len(rest):03o}{rest}")
        size += 2 + len(rest)
        before = name
    return codes, size


def name_hash(name):
    """The template's name_hash: the length, then the first and last eight bytes as little-endian
    numbers (or all of a shorter name), each mixed in by a multiplication modulo 2**64; the high
    half of the result."""
    data = name.encode("ascii")
    factor, mask = 0x9E3779B97F4A7C15, (1 << 64) - 1
    h = len(data)
    blocks = [data[:8], data[-8:]] if len(data) >= 8 else [data]
    for block in blocks:
        h = ((h ^ int.from_bytes(block, "little")) * factor) & mask
    return h >> 32


def extension_table(names):
    """Open addressing with linear probing, at most half full: entry 1 + i for names[i]."""
    size = 1
    while size < 2 * len(names):
        size *= 2
    table = [0] * size
    for i, name in enumerate(names):
        at = name_hash(name) & (size - 1)
        while table[at]:
            at = (at + 1) & (size - 1)
        table[at] = i + 1
    return table


def numbers(values, per_line=16):
    return [", ".join(str(v) for v in values[i:i + per_line]) + "," for i in range(0, len(values), per_line)]


BOOTSTRAP = 0xFFFF  # the "group" of the name a load resolves before any group: OpenGL's glGetString


def repeats(sel):
    """The queries of names that an earlier group also holds, each with the first such group: a
    load that ran that group has the answer in the slot already, and skips the query. OpenGL's
    loads resolve glGetString before any group, so no group queries it again."""
    first_group = {"glGetString": BOOTSTRAP} if sel.api.section is None else {}
    found, q = [], 0
    for g, group in enumerate(sel.groups):
        for c in group.commands:
            if c in first_group and first_group[c] != g:
                found.append((q, first_group[c]))
            first_group.setdefault(c, g)
            q += 1
    return found


def slot_table(sel, every_query=False):
    """The placeholders of gl_slots.cpp.in that hold the selection's compact data, and each
    group's place in it (group_tables: where its names start, its first query). every_query: a
    load makes every group's every query, a name shared by groups as often as they hold it."""
    queries = [c for g in sel.groups for c in g.commands]
    extensions = [g.name for g in sel.groups if g.is_extension]
    if len(queries) > LIMIT:
        raise GenError(f"{len(queries)} queries are more than one selection can make")
    # An extension's entry in the hash table is 1 + its number: 65535 of them still fit.
    if len(extensions) > LIMIT:
        raise GenError(f"{len(extensions)} extensions are more than one selection can detect")
    if not queries:
        raise GenError("the selection loads no command")
    longest = max(len(c) for c in queries)
    if longest > 255:
        raise GenError(f"a command name of {longest} bytes is longer than glload takes (255)")

    start = sel.api.command_prefix
    names, group_tables = [], []
    offset = first = 0
    for g in sel.groups:
        group_tables.append({"names_at": offset, "first": first})
        codes, size = encode_names(g.commands, start)
        names += [{"code": code, "name": c} for code, c in zip(codes, g.commands)]
        offset += size
        first += len(g.commands)

    starts, at = [], 0
    for name in extensions:
        starts.append(at)
        at += len(name) + 1
    starts.append(at)
    table = extension_table(extensions)
    command_index = {c: i for i, c in enumerate(sorted(set(queries)))}  # the command order
    return {
        "queries": [{"name": c} for c in queries],
        "query_commands": numbers([command_index[c] for c in queries]),
        "repeats": [] if every_query else [{"query": q, "group": g} for q, g in repeats(sel)],
        "names": names,
        "group_tables": group_tables,
        "name_buffer": str(max(longest + 1, len(start) + 1)),
        "names_size": str(offset),
        "extensions": [{"name": name} for name in extensions],
        "extension_at": numbers(starts),
        "extension_table": numbers(table),
        "extension_table_mask": str(len(table) - 1),
    }
