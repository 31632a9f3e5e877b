"""The Vulkan loader's slot table: the selection's groups split by the level their commands are
found at (global, instance, device), the parts of one group sharing its flag, in the form every
API's slot table has (gl_slots.cpp.in), with each device command's place in GlVkDeviceTable."""

import re
import types

import tables
from registry import GenError
from vk_selection import command_guards

LEVELS = {"global": 0, "instance": 1, "device": 2}  # the kinds' low bits, as vk_loader.cpp reads
DEVICE_EXTENSION = 4  # the kind's bit of a device extension's parts


class LevelGroup:
    """The commands of one group found at one level, as tables.slot_table reads a group."""

    def __init__(self, group, level, commands, kind):
        self.name, self.is_extension, self.version = group.name, group.is_extension, group.version
        self.flag, self.level, self.kind = group.flag, level, kind
        self.loader = f"{group.loader}_{level}"
        self.commands = commands


def level_groups(reg, sel):
    """Each group's parts by level, in the selection's order; a group without commands is one
    empty part, so that its flag is still found."""
    parts = []
    for g in sel.groups:
        by_level = {}
        for c in g.commands:
            by_level.setdefault(reg.command_level(c), []).append(c)
        device_extension = g.is_extension and reg.extensions[g.name].get("type") == "device"
        bit = DEVICE_EXTENSION if device_extension else 0
        levels = [level for level in LEVELS if level in by_level] or \
            ["device" if device_extension else "instance" if g.is_extension else "global"]
        parts += [LevelGroup(g, level, by_level.get(level, []), LEVELS[level] | bit)
                  for level in levels]
    return parts


def guard_item(guard):
    """A command's guard as a block's list: its platforms' macros, or nothing."""
    return [{"macros": sorted(guard)}] if guard else []


def parameter_name(declaration):
    """The name a parameter's declaration gives it: its last word outside array bounds."""
    return re.findall(r"\w+", re.sub(r"\[[^]]*\]", "", declaration))[-1]


def usual_names(reg, sel):
    """Each command by its usual name, a function that calls its slot (not a macro, which would
    also rename a device table's member of that name): its parts, and whether it returns a
    value."""
    items = []
    for c, guard in command_guards(reg, sel).items():
        ret, params, _ = reg.signature(c)
        items.append({"name": c, "ret": ret, "params": ", ".join(params) or "void",
                      "args": ", ".join(parameter_name(p) for p in params),
                      "guard": guard_item(guard), "value": [] if ret.strip() == "void" else [{}]})
    return items


# What the loader's core (vk_loader.cpp) calls and reads, declared as it uses them: the commands,
# each of which the selection must have (vkCreateInstance and vkCreateDevice for their create
# infos, which the loads take), the structures' members, the handles, and VK_SUCCESS.
CORE_COMMANDS = {
    "vkGetInstanceProcAddr": ("PFN_vkVoidFunction", ["VkInstance", "const char *"]),
    "vkGetDeviceProcAddr": ("PFN_vkVoidFunction", ["VkDevice", "const char *"]),
    "vkEnumerateInstanceExtensionProperties": (
        "VkResult", ["const char *", "uint32_t *", "VkExtensionProperties *"]),
    "vkGetPhysicalDeviceProperties": ("void", ["VkPhysicalDevice", "VkPhysicalDeviceProperties *"]),
    "vkCreateInstance": None,
    "vkCreateDevice": None,
}
CORE_MEMBERS = {
    "VkInstanceCreateInfo": ["const VkApplicationInfo * pApplicationInfo",
                             "uint32_t enabledExtensionCount",
                             "const char * const * ppEnabledExtensionNames"],
    "VkApplicationInfo": ["uint32_t apiVersion"],
    "VkDeviceCreateInfo": ["uint32_t enabledExtensionCount",
                           "const char * const * ppEnabledExtensionNames"],
    "VkPhysicalDeviceProperties": ["uint32_t apiVersion"],
    "VkExtensionProperties": ["char extensionName [ VK_MAX_EXTENSION_NAME_SIZE ]"],
}
CORE_HANDLES = ["VkInstance", "VkPhysicalDevice", "VkDevice"]


def tokens(declaration):
    return re.findall(r"\w+|\S", declaration)


def check_core_needs(reg, sel):
    """Whether the selection declares what the core uses, as the core uses it."""
    malformed = f"the registry {reg.path} declares "
    for name, wanted in CORE_COMMANDS.items():
        if name not in sel.commands:
            raise GenError(f"the selection has no {name}, which glload's Vulkan core needs")
        if wanted is None:
            continue
        ret, params, _ = reg.signature(name)
        if tokens(ret) != tokens(wanted[0]) or \
                [tokens(p)[:-1] for p in params] != [tokens(p) for p in wanted[1]]:
            raise GenError(malformed + f"{name} otherwise than glload's Vulkan core calls it")
    for name, members in CORE_MEMBERS.items():
        t = reg.types.get(name)
        have = [tokens(text) for text, _, _, _ in t.members] if t is not None else []
        for member in members:
            if tokens(member) not in have:
                raise GenError(malformed + f"{name} without the member '{member}' that "
                               "glload's Vulkan core reads")
    for name in CORE_HANDLES:
        if name not in reg.types or reg.types[name].category != "handle":
            raise GenError(malformed + f"{name} otherwise than as the handle glload's Vulkan "
                           "core takes")
    if reg.enum_owner.get("VK_SUCCESS") != "VkResult":
        raise GenError(malformed + "VK_SUCCESS otherwise than as a VkResult")


def values(reg, sel):
    """The placeholders of the loader's templates, beside vk_selection.values' declarations."""
    check_core_needs(reg, sel)
    parts = level_groups(reg, sel)
    table = tables.slot_table(types.SimpleNamespace(groups=parts, api=sel.api))
    group_tables = table.pop("group_tables")
    device_commands = sorted({c for p in parts if p.level == "device" for c in p.commands})
    # Each query's member of the device table, for the device-level ones.
    offsets = [{"member": [{"table": "GlVkDeviceTable", "name": c}] if p.level == "device" else []}
               for p in parts for c in p.commands]
    versions = [p for p in parts if not p.is_extension]
    prefix = sel.api.command_prefix
    return {
        "api_names": sel.api.names,
        "prefix": sel.api.names.rstrip("_"),
        "slot": sel.api.names + "slot_",
        "interface": sel.api.interface,
        # Named as glload's own names for Vulkan are: glload::vk, beside glload::glx.
        "namespace": "glload::vk",
        "table_symbols": "glload_vk_",
        "command_prefix": prefix,
        "command_prefix_letters": list(prefix),
        "groups": [{"name": f"{p.name} {p.level}", "flag": p.flag, "loader": p.loader, "index": i,
                    "count": len(p.commands), "kind": p.kind, **group_tables[i]}
                   for i, p in enumerate(parts)],
        "flags": [{"name": g.flag} for g in sel.groups],
        "versions": [{"major": p.version[0], "minor": p.version[1]} for p in versions],
        "version_count": str(len(versions)),
        "extension_count": str(len(parts) - len(versions)),
        "get_string_i": [],
        "commands": [{"name": c} for c in sel.commands],
        "device_commands": [{"name": c} for c in device_commands],
        "slot_types": [{"name": c, "guard": guard_item(guard)}
                       for c, guard in command_guards(reg, sel).items()],
        "usual_names": usual_names(reg, sel),
        "table_offsets": offsets,
        "tables_hold_flags": "false",  # a device's table holds slots alone
        "stubs": [],
        **table,
    }
