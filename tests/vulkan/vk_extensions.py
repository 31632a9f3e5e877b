#!/usr/bin/env python3
"""Prints the name of every extension a Vulkan registry offers for Vulkan, in its order, separated
by spaces: the largest selection the tests check.

    vk_extensions.py vk.xml
"""

import sys
import xml.etree.ElementTree as ET

root = ET.parse(sys.argv[1]).getroot()
print(" ".join(e.get("name") for e in root.find("extensions").findall("extension")
               if "vulkan" in e.get("supported", "").split(",")))
