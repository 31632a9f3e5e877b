#!/usr/bin/env python3
"""Writes what the loader's test expects of a selection, read from vk.xml on its own: for each
command of the selection and each version or extension that brings it, a line

    GLLOAD_TEST_SLOT(vkName, level, "1.1" or "VK_KHR_swapchain", is_device_extension)

with level 0 (global: through vkGetInstanceProcAddr without an instance), 1 (instance: its first
parameter a VkInstance or VkPhysicalDevice) or 2 (device: a VkDevice, VkQueue or
VkCommandBuffer); and for each extension GLLOAD_TEST_FLAG(vk_has_X, "VK_X", is_device_extension).

    slot_list.py vk.xml VERSION OUT [EXTENSION...]
"""

import os
import sys
import xml.etree.ElementTree as ET

registry, version, out, extensions = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
root = ET.parse(registry).getroot()
first_type, alias = {}, {}
for c in root.find("commands").findall("command"):
    if c.get("alias"):
        alias[c.get("name")] = c.get("alias")
        continue
    params = c.findall("param")
    first_type[c.find("proto/name").text] = params[0].find("type").text if params else None


def level(name):
    while name in alias:
        name = alias[name]
    if name == "vkGetInstanceProcAddr":
        return 0
    kind = first_type[name]
    return 2 if kind in ("VkDevice", "VkQueue", "VkCommandBuffer") else \
        1 if kind in ("VkInstance", "VkPhysicalDevice") else 0


def number(text):
    return tuple(int(n) for n in text.split("."))


features = {f.get("name"): f for f in root.findall("feature")
            if "vulkan" in f.get("api", "").split(",")}
chosen_versions = {f.get("number"): f for f in features.values()
                   if number(f.get("number")) <= number(version)}
by_name = {e.get("name"): e for e in root.find("extensions").findall("extension")}
lines = []
for group, elem, device in [(n, f, 0) for n, f in sorted(chosen_versions.items(), key=lambda i: number(i[0]))] + \
        [(e, by_name[e], int(by_name[e].get("type") == "device")) for e in extensions]:
    commands = set()
    for block in elem.findall("require"):
        if block.get("feature") and number(features[block.get("feature")].get("number")) > number(version):
            continue
        if block.get("extension") and block.get("extension") not in extensions:
            continue
        commands |= {c.get("name") for c in block.findall("command")}
    lines += [f'GLLOAD_TEST_SLOT({c}, {level(c)}, "{group}", {device})' for c in sorted(commands)]
    if group.startswith("VK_"):
        lines.append(f'GLLOAD_TEST_FLAG(vk_has_{group[3:]}, "{group}", {device})')
os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
with open(out, "w") as f:
    f.write("\n".join(lines) + "\n")
