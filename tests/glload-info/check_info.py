#!/usr/bin/env python3
"""glload-info end to end, on the X server that DISPLAY names.

    check_info.py context CASE --info EXE --probe EXE --groups COMMAND_TABLE
    check_info.py cli --info EXE
    check_info.py vulkan --info EXE --icd LAVAPIPE_JSON
    check_info.py cases

"context" runs glload-info for one kind of context and compares its report with what
witnesses say about the same kind of context: context_probe (GLFW and the context, no loader),
glxinfo (the driver, through its own GLX context), and the groups the loader is made of (its
command table, gl_introspect.cpp), which also name the version and extension flags to expect.
"vulkan" compares the Vulkan part with what vulkaninfo says on lavapipe (its instance version,
instance and device extensions), and checks it on a Vulkan loader without a driver. "cli" checks
the command line and the failures glload-info must report. "cases" lists the
kinds of context, one a line, for the build to make a test of each.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys

ES_PREFIXES = ["OpenGL ES-CM ", "OpenGL ES-CL ", "OpenGL ES "]

# args: glload-info's and the probe's; env: added for every program; context: the report's
# "context"; glxinfo: the line of glxinfo -B that names the same version (a "Max" line gives
# only the numbers); want: how the version must relate to the request.
CASES = {
    "default": dict(args=[], env={}, context="default",
                    glxinfo="OpenGL version string", want=lambda v, text: v >= (1, 0)),
    "core_3_3": dict(args=["--core", "3.3"], env={}, context="core 3.3",
                     glxinfo="OpenGL core profile version string",
                     want=lambda v, text: v >= (3, 3) and not text.startswith("OpenGL ES")),
    # The lowest version whose extensions are asked for by index.
    "gl_3_0": dict(args=[], env={"MESA_GL_VERSION_OVERRIDE": "3.0"}, context="default",
                   glxinfo="OpenGL version string", want=lambda v, text: v == (3, 0)),
    "gl_2_1": dict(args=[], env={"MESA_GL_VERSION_OVERRIDE": "2.1"}, context="default",
                   glxinfo="OpenGL version string", want=lambda v, text: v == (2, 1)),
    "gl_1_1": dict(args=[], env={"MESA_GL_VERSION_OVERRIDE": "1.1"}, context="default",
                   glxinfo="OpenGL version string", want=lambda v, text: v == (1, 1)),
    "es_1": dict(args=["--es", "1"], env={}, context="es 1",
                 glxinfo="Max GLES1 profile version",
                 want=lambda v, text: v[0] == 1 and text.startswith("OpenGL ES-C")),
    "es_3": dict(args=["--es", "3"], env={}, context="es 3",
                 glxinfo="OpenGL ES profile version string",
                 want=lambda v, text: v[0] == 3 and text.startswith("OpenGL ES ")),
}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def require(condition, message):
    """A check that the rest of the comparison depends on."""
    if not condition:
        for failure in failures + [message]:
            print("FAIL:", failure)
        sys.exit(1)


def run(command, env, stdin=""):
    return subprocess.run(command, input=stdin, capture_output=True, text=True,
                          env=dict(os.environ, **env), timeout=60)


def read_groups(path):
    """The groups the loader is made of, in load order, from its generated command table
    gl_introspect.cpp: [(name, [commands])]."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    names = re.findall(r'^    "(\w+)",$', text.split("gl_command_names")[1].split("};")[0], re.M)
    lists = {m.group(1): [names[int(i)] for i in re.findall(r"\d+", m.group(2))]
             for m in re.finditer(r"^static const uint16_t (\w+)\[\] = \{(.*?)\};", text, re.M | re.S)}
    return [(m.group(1), lists.get(m.group(2), []))
            for m in re.finditer(r'^    \{"([\w.]+)", .*, (\w+)\},$', text, re.M)]


def parse_version(text):
    """major, minor as a C reader of "%d.%d" takes them, after an OpenGL ES prefix."""
    for prefix in ES_PREFIXES:
        if text.startswith(prefix):
            text = text[len(prefix):]
            break
    match = re.match(r"\s*([+-]?\d+)\.\s*([+-]?\d+)", text)
    return (int(match.group(1)), int(match.group(2))) if match else None


def read_probe(output):
    probe = {"extensions": [], "resolved": {}}
    for line in output.splitlines():
        key, _, rest = line.partition(" ")
        if key == "version":
            probe["version"] = rest
        elif key == "glfw":
            probe["glfw"] = tuple(int(n) for n in rest.split("."))
        elif key == "extension":
            probe["extensions"].append(rest)
        elif key == "resolved":
            name, value = rest.split()
            probe["resolved"][name] = value == "1"
    return probe


def glxinfo_says(line_name, env):
    result = run(["glxinfo", "-B"], env)
    if result.returncode != 0:
        return None
    for line in result.stdout.splitlines():
        name, _, value = line.strip().partition(": ")
        if name == line_name:
            return value
    return None


def window_system_says(through_egl, env):
    """The version and extension names that glxinfo (GLX) or eglinfo (EGL on the X11 platform,
    with the client's extensions) give."""
    if through_egl:
        out = run(["eglinfo"], env).stdout
        client = re.search(r"EGL client extensions string:\n(.*?)\n\n", out, re.S)
        x11 = out[out.index("X11 platform:"):]
        version = re.search(r"EGL version string: (\d+)\.(\d+)", x11)
        own = re.search(r"EGL extensions string:\n(.*?)\n[A-Z]", x11, re.S)
        names = (client.group(1) if client else "") + " " + (own.group(1) if own else "")
    else:
        out = run(["glxinfo"], env).stdout
        version = re.search(r"^GLX version: (\d+)\.(\d+)", out, re.M)
        listed = re.search(r"^GLX extensions:\n(.*?)\n\S", out, re.M | re.S)
        names = listed.group(1).replace(",", " ") if listed else ""
    packed = int(version.group(1)) * 10000 + int(version.group(2)) if version else 0
    return packed, set(names.split())


def check_window_system(report, through_egl, env):
    ws = report["window_system"]
    packed, names = window_system_says(through_egl, env)
    check(ws["api"] == ("EGL" if through_egl else "GLX"), f"window system {ws['api']}")
    check(packed > 0 and ws["load_result"] == packed,
          f"window-system load returned {ws['load_result']}, the driver says {packed}")
    want = {f: packed >= int(f[0]) * 10000 + int(f[2]) for f in ws["features"]}
    check(ws["features"] == want, f"window-system features {ws['features']}, want {want}")
    want = {e: e in names for e in ws["extensions"]}
    check(ws["extensions"] == want, f"window-system extensions {ws['extensions']}, want {want}")
    check(any(want.values()) and len(want) >= 4, f"too few extensions to tell: {want}")


def check_context(case_name, info, probe_exe, groups_file):
    case = CASES[case_name]
    env = case["env"]
    groups = read_groups(groups_file)
    # The loader's flags are its groups': a version's ("3.3") or an extension's, in load order.
    features = [name for name, _ in groups if re.fullmatch(r"\d+\.\d+", name)]
    selected_extensions = [name for name, _ in groups if name not in features]
    require(features and selected_extensions,
            f"no version or no extension groups in {groups_file}: {[n for n, _ in groups]}")
    all_names = sorted({name for _, names in groups for name in names})

    result = run([probe_exe] + case["args"], env, "\n".join(all_names) + "\n")
    require(result.returncode == 0, f"context_probe could not make the context: {result.stderr}")
    probe = read_probe(result.stdout)

    # Mesa's EGL says so on standard error when it is asked to log: OpenGL ES goes through EGL,
    # OpenGL through GLX, which leaves EGL unloaded.
    result = run([info, "--json"] + case["args"], dict(env, EGL_LOG_LEVEL="debug"))
    require(result.returncode == 0,
            f"glload-info --json exited {result.returncode}: {result.stderr}")
    report = json.loads(result.stdout)
    through_egl = "libEGL" in result.stderr
    check(through_egl == (case["args"][:1] == ["--es"]), f"EGL made the context: {through_egl}")
    check_window_system(report, case["args"][:1] == ["--es"], env)

    # The version, as the context, GLFW and the driver give it.
    text = report["version_text"]
    check(report["context"] == case["context"], f"context is {report['context']!r}")
    es = probe["version"].startswith("OpenGL ES")
    check(report["api"] == ("gles" if es else "gl"), f"api is {report['api']!r}")
    check(text == probe["version"], f"version text {text!r}, the context says {probe['version']!r}")
    version = parse_version(probe["version"])
    require(version is not None, f"no version in {probe['version']!r}")
    check(version == probe["glfw"],
          f"version {version} read from the text, GLFW read {probe['glfw']}")
    check(case["want"](version, probe["version"]), f"version {version} does not fit the request")
    witness = glxinfo_says(case["glxinfo"], env)
    check(witness is not None, f"glxinfo -B has no line {case['glxinfo']!r}")
    if witness is not None and case["glxinfo"].startswith("Max "):
        check(parse_version(witness) == version, f"glxinfo's {case['glxinfo']} is {witness}")
    elif witness is not None:
        check(witness == text, f"glxinfo's {case['glxinfo']} is {witness!r}, not {text!r}")

    packed = version[0] * 10000 + version[1]
    check(report["packed_version"] == packed,
          f"packed version {report['packed_version']}, not {packed}")
    check(report["load_result"] == packed,
          f"gl_load returned {report['load_result']}, not {packed}")

    # Flags: the versions the context reaches and the extensions it lists.
    want_features = {f: version >= tuple(int(n) for n in f.split(".")) for f in features}
    check(report["features"] == want_features,
          f"features {report['features']}, want {want_features}")
    extensions = report["extensions"]
    want_strategy = "indexed" if packed >= 30000 else "string"
    check(extensions["strategy"] == want_strategy,
          f"strategy {extensions['strategy']}, want {want_strategy}")
    check(extensions["detected"] is True, "extension detection did not succeed")
    want_flags = {e: e in probe["extensions"] for e in selected_extensions}
    check(extensions["flags"] == want_flags,
          f"extension flags {extensions['flags']}, want {want_flags}")

    # Groups: a slot is filled when a loaded group holds its name and the context resolves it.
    loaded = {name for name, _ in groups if name in features and want_features[name]}
    loaded |= {name for name, _ in groups if name in selected_extensions and want_flags[name]}
    stored = {n for name, names in groups if name in loaded for n in names if probe["resolved"][n]}
    check([g["name"] for g in report["groups"]] == [name for name, _ in groups],
          f"groups {[g['name'] for g in report['groups']]}")
    for (name, names), group in zip(groups, report["groups"]):
        want_null = [n for n in names if n not in stored]
        got = (group["flag"], group["size"], group["filled"], group["null"])
        want = (name in loaded, len(names), len(names) - len(want_null), want_null)
        check(got == want, f"group {name}: flag, size, filled, null {got}, want {want}")

    # The plain report says the same.
    result = run([info] + case["args"], env)
    check(result.returncode == 0, f"glload-info exited {result.returncode}: {result.stderr}")
    lines = result.stdout.splitlines()
    flags = " ".join(f"{f}={int(want_features[f])}" for f in features)
    for line in [f"context: {case['context']}", f"version text: {text}",
                 f"packed version: {packed}", f"load result: {packed}", f"feature flags: {flags}",
                 f"extensions: {want_strategy} strategy, detection succeeded"] + \
            [f"  {e}={int(want_flags[e])}" for e in selected_extensions] + \
            [f"  {g['name']} {g['filled']}/{g['size']}" +
             ("" if g["flag"] else " not loaded") +
             (" null: " + " ".join(g["null"]) if g["flag"] and g["null"] else "")
             for g in report["groups"]] + \
            [f"window system: {report['window_system']['api']}, load result "
             f"{report['window_system']['load_result']}"]:
        check(line in lines, f"plain report lacks the line {line!r}")
    # What the flags mean on OpenGL ES is said there, and only there.
    noted = any(line.startswith("  on OpenGL ES: ") for line in lines)
    check(noted == es, f"the plain report {'lacks' if es else 'has'} the OpenGL ES line")


def egl_library():
    """The file libEGL.so.1 resolves to, as the dynamic linker finds it; None without one."""
    ldconfig = shutil.which("ldconfig") or "/sbin/ldconfig"
    try:
        listing = subprocess.run([ldconfig, "-p"], capture_output=True, text=True).stdout
    except OSError:
        return None
    for line in listing.splitlines():
        name, _, path = line.strip().partition(" => ")
        if name.startswith("libEGL.so.1 ") and os.path.exists(path):
            return os.path.realpath(path)
    return None


def check_cli(info):
    no_display = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    # args, environment, exit status, a text the output must hold, which stream holds it
    cases = [
        (["--help"], None, 0, "Usage: glload-info", "stdout"),
        (["-h", "--bogus"], None, 0, "Usage: glload-info", "stdout"),
        (["--bogus"], None, 2, "unknown argument: --bogus", "stderr"),
        (["--core"], None, 2, "--core needs MAJOR.MINOR", "stderr"),
        (["--core", "3"], None, 2, "--core needs MAJOR.MINOR", "stderr"),
        (["--core", "3.3x"], None, 2, "--core needs MAJOR.MINOR", "stderr"),
        (["--core", "-3.3"], None, 2, "--core needs MAJOR.MINOR", "stderr"),
        (["--es", "3.0"], None, 2, "--es needs MAJOR", "stderr"),
        (["--es"], None, 2, "--es needs MAJOR", "stderr"),
        (["--core", "3.3", "--es", "3"], None, 2, "at most one of --core and --es", "stderr"),
        (["--core", "9.9"], None, 1, "cannot make the context asked for (core 9.9)", "stderr"),
        (["--es", "9", "--json"], None, 1, "cannot make the context asked for (es 9)", "stderr"),
        ([], no_display, 1, "GLFW cannot start", "stderr"),
    ]
    for args, env, status, text, stream in cases:
        result = subprocess.run([info] + args, capture_output=True, text=True, timeout=60,
                                env=env if env is not None else os.environ)
        shown = f"glload-info {' '.join(args)}" + (" without DISPLAY" if env else "")
        check(result.returncode == status, f"{shown}: status {result.returncode}, want {status}")
        check(text in getattr(result, stream), f"{shown}: {stream} lacks {text!r}: "
              f"{getattr(result, stream)!r}")
        if status != 0:
            check(result.stdout == "", f"{shown}: wrote to stdout on failure: {result.stdout!r}")
        if status == 1:
            # GLFW's own words, which say why, come before the line that says what failed.
            lines = result.stderr.splitlines()
            check(len(lines) >= 2 and text in lines[-1] and
                  all(line.startswith("glload-info: GLFW: ") for line in lines[:-1]),
                  f"{shown}: stderr is not GLFW's errors, then the failure: {result.stderr!r}")

    # Without libEGL (hidden by a bind mount in a namespace of its own), --es says that EGL is
    # what is missing, not the display.
    egl = egl_library()
    hide = ["unshare", "-rm", "sh", "-c", 'mount --bind /dev/null "$0" && exec "$@"', egl or ""]
    if egl and subprocess.run(hide + ["true"], capture_output=True).returncode == 0:
        result = subprocess.run(hide + [info, "--es", "3"], capture_output=True, text=True,
                                timeout=60)
        check(result.returncode == 1, f"--es without libEGL: status {result.returncode}, want 1")
        last = result.stderr.splitlines()[-1:] or [""]
        check("EGL, through which it is made, cannot be loaded" in last[0] and
              "libegl1" in last[0], f"--es without libEGL: stderr {result.stderr!r}")
    else:
        print("check_info: no namespace to hide libEGL in; --es without it not checked")

    # Output that cannot be written, to a full device, a closed stdout or a pipe that nobody
    # reads (SIGPIPE as from a shell): one error line, and failure.
    def closed_stdout():
        os.close(1)

    for args, where in [(["--json"], "full"), ([], "full"), (["--help"], "full"),
                        (["--json"], "closed"), ([], "closed"), ([], "pipe"), (["--help"], "pipe")]:
        shown = f"glload-info {' '.join(args)} " + {"full": ">/dev/full", "closed": ">&-",
                                                    "pipe": "| (closed)"}[where]
        reading, writing = os.pipe()
        os.close(reading)
        with open("/dev/full", "w") as full, os.fdopen(writing, "w") as pipe:
            result = subprocess.run([info] + args, stdout=pipe if where == "pipe" else full,
                                    stderr=subprocess.PIPE, text=True, timeout=60,
                                    preexec_fn=closed_stdout if where == "closed" else None)
        check(result.returncode == 1, f"{shown}: status {result.returncode}, want 1")
        lines = result.stderr.splitlines()
        check(len(lines) == 1 and lines[0].startswith("Error: ") and
              result.stderr.endswith("\n"),
              f"{shown}: stderr is not one error line: {result.stderr!r}")


def vulkaninfo_says(env):
    """The instance version, instance extensions and [(name, version, extensions)] of the
    devices, as vulkaninfo prints them."""
    result = run(["vulkaninfo"], env)
    require(result.returncode == 0, f"vulkaninfo exited {result.returncode}: {result.stderr}")
    out = result.stdout
    version = re.search(r"^Vulkan Instance Version: (\d+)\.(\d+)", out, re.M)
    require(version is not None, "vulkaninfo gives no instance version")

    def listed(text):
        return set(re.findall(r"^\t(VK_\w+)\s+: extension revision", text, re.M))

    instance_part = out[out.index("Instance Extensions:"):out.index("Layers:")]
    devices = []
    for part in re.split(r"^GPU\d+:$", out, flags=re.M)[1:]:
        name = re.search(r"^\tdeviceName\s+= (.*)$", part, re.M).group(1)
        api = re.search(r"^\tapiVersion\s+= (\d+)\.(\d+)", part, re.M)
        extensions = part[part.index("Device Extensions:"):]
        extensions = extensions[:extensions.index("\n\n")] if "\n\n" in extensions else extensions
        devices.append((name, int(api.group(1)) * 10000 + int(api.group(2)), listed(extensions)))
    return int(version.group(1)) * 10000 + int(version.group(2)), listed(instance_part), devices


def check_vulkan(info, icd):
    # On lavapipe, as vulkaninfo sees it.
    env = {"VK_ICD_FILENAMES": icd, "VK_DRIVER_FILES": icd}
    result = run([info, "--json"], env)
    require(result.returncode == 0, f"glload-info --json exited {result.returncode}: {result.stderr}")
    vulkan = json.loads(result.stdout)["vulkan"]
    require(vulkan is not None, "no Vulkan part, though the Vulkan loader is installed")
    version, offered, devices = vulkaninfo_says(env)
    check(vulkan["instance_version"] == version,
          f"instance version {vulkan['instance_version']}, vulkaninfo says {version}")
    check(vulkan["load_result"] == version, f"vk_load_instance returned {vulkan['load_result']}")
    want = {f: version >= int(f[0]) * 10000 + int(f[2]) for f in vulkan["features"]}
    check(vulkan["features"] == want and len(want) >= 4, f"features {vulkan['features']}, want {want}")
    want = {e: e in offered for e in vulkan["extensions"]}
    check(vulkan["extensions"] == want and any(want.values()),
          f"instance extensions {vulkan['extensions']}, want {want}")
    check([d["name"] for d in vulkan["devices"]] == [d[0] for d in devices],
          f"devices {[d['name'] for d in vulkan['devices']]}, vulkaninfo says {[d[0] for d in devices]}")
    for got, (name, api, extensions) in zip(vulkan["devices"], devices):
        check(got["version"] == api, f"{name}: version {got['version']}, vulkaninfo says {api}")
        check(got["load_result"] == min(api, version), f"{name}: load result {got['load_result']}")
        want = {e: e in extensions for e in got["extensions"]}
        check(got["extensions"] == want and any(want.values()) and not all(want.values()),
              f"{name}: device extensions {got['extensions']}, want {want}")
    # The plain report says the same.
    result = run([info], env)
    lines = result.stdout.splitlines()
    for line in [f"vulkan: instance version {version}, load result {version}"] + \
            [f"  {e}={int(f)}" for e, f in vulkan["extensions"].items()] + \
            [f"  device {i}: {d['name']}, version {d['version']}, load result {d['load_result']}"
             for i, d in enumerate(vulkan["devices"])]:
        check(line in lines, f"plain report lacks the line {line!r}")
    check(result.stderr == "", f"stderr: {result.stderr!r}")

    # No driver: the Vulkan loader's version, nothing loaded from an instance, no devices.
    missing = os.path.join(os.path.dirname(icd), "no_such_driver.json")
    result = run([info, "--json"], {"VK_ICD_FILENAMES": missing, "VK_DRIVER_FILES": missing})
    check(result.returncode == 0, f"without a driver: status {result.returncode}: {result.stderr}")
    none = json.loads(result.stdout)["vulkan"] if result.returncode == 0 else None
    check(none is not None and none["instance_version"] == version and none["load_result"] == 0
          and none["devices"] == [] and not any(none["extensions"].values()),
          f"without a driver: {none}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=["context", "cli", "vulkan", "cases"])
    parser.add_argument("case", nargs="?", choices=sorted(CASES))
    parser.add_argument("--info")
    parser.add_argument("--probe")
    parser.add_argument("--groups")
    parser.add_argument("--icd")
    options = parser.parse_args()
    if options.mode == "cases":
        print("\n".join(CASES))
        return 0
    if not options.info:
        parser.error("--info is needed")
    if options.mode == "context":
        check_context(options.case, options.info, options.probe, options.groups)
    elif options.mode == "vulkan":
        check_vulkan(options.info, options.icd)
    else:
        check_cli(options.info)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
