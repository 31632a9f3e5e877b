"""A checked loader's calls: each command's usual call, gl_slot_glFoo(...), is a macro (gl.h.in)
that tests the slot before calling through it. C89 has no variadic macros, so each macro takes the
command's own parameters, none for a command without any.

A call goes through only when the slot holds an address and a group that loads the command ran
in the last load: a slot left from an earlier load for a group the current context lacks is
reported as a null one is. Some drivers answer 1, 2, 3 or -1 for a name they lack; a checked
call takes those for null as well, with one comparison: the slot as an unsigned number, plus 1,
is above 4 only for a real address. An unchecked loader keeps every answer as the query gave
it, and a caller that meets such drivers tests the slots itself."""


def checked_calls(reg, sel, index):
    """The items of the checked calls' template line, in the order of index (command -> its index
    in the table): the command's name and index, its parameters' names (a1, a2, ...) and the
    flags of the groups that load it, any of which must be set (every command has a group)."""
    groups = {}
    for g in sel.groups:
        for c in g.commands:
            groups.setdefault(c, []).append(g.flag)
    items = []
    for c, i in index.items():
        _, params, _ = reg.signature(c, sel.api.name)
        items.append({"name": c, "index": i,
                      "args": ", ".join(f"a{n}" for n in range(1, len(params) + 1)),
                      "flags": groups[c]})
    return items
