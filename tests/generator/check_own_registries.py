#!/usr/bin/env python3
"""glload's own registries against the SHA-256 that registry/README.md records for each, and
against Debian's khronos-api copies where that package is installed: the two must be the same
bytes, so that a loader generated on either kind of machine is the same.

    check_own_registries.py REGISTRY_DIR [KHRONOS_API_DIR]
"""

import hashlib
import os
import re
import sys


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def main(own, system):
    with open(os.path.join(own, "README.md"), encoding="utf-8") as f:
        recorded = dict(re.findall(r"^\| `([a-z]+\.xml)` \|[^|]*\| `([0-9a-f]{64})` \|$", f.read(), re.M))
    failures = []
    for name in ("gl.xml", "glx.xml", "wgl.xml", "egl.xml"):
        path = os.path.join(own, name)
        if name not in recorded:
            failures.append(f"{name}: no SHA-256 recorded in {own}/README.md")
            continue
        if not os.path.exists(path):
            failures.append(f"{path}: missing")
            continue
        digest = sha256(path)
        if digest != recorded[name]:
            failures.append(f"{name}: SHA-256 {digest}, recorded {recorded[name]}")
        debian = os.path.join(system, name) if system else None
        if debian and os.path.exists(debian) and sha256(debian) != digest:
            failures.append(f"{name}: Debian's {debian} differs from glload's copy")
        elif name != "egl.xml" and debian and not os.path.exists(debian):
            print(f"{name}: no Debian copy at {debian} to compare with")
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2] if len(sys.argv) == 3 else None))
