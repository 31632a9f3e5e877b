#!/usr/bin/env python3
"""glload-info.exe under Wine, against wgl_probe.exe, which makes the same kind of context
through WGL and opengl32 alone.

    check_info_wgl.py context default|core_3_3 --info EXE --probe EXE -- RUN...
    check_info_wgl.py cli --info EXE -- RUN...

RUN is the command that runs a Windows program (Wine, on an X server and a desktop of its own).
"context" runs glload-info.exe in text and in --json form: both must say the same, its WGL flags
must be the driver's extension string's, its version text the probe's. "cli" checks what
Windows builds refuse: --es (no EGL there) and a bad argument.
"""

import argparse
import json
import re
import subprocess
import sys

CASES = {"default": ([], "default"), "core_3_3": (["--core", "3.3"], "core 3.3")}
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(command):
    result = subprocess.run(command, capture_output=True, text=True, timeout=100)
    return result.returncode, result.stdout.replace("\r", ""), result.stderr.replace("\r", "")


def text_report(out):
    """The text report's version text, load results and flags."""
    report = {"wgl": {}, "gl": {}}
    section = None
    for line in out.splitlines():
        if m := re.match(r"version text: (.*)$", line):
            report["version_text"] = m.group(1)
        elif m := re.match(r"load result: (-?\d+)$", line):
            report["load_result"] = int(m.group(1))
        elif m := re.match(r"window system: (\w+), load result (-?\d+)$", line):
            report["window_system"] = (m.group(1), int(m.group(2)))
            section = "wgl"
        elif line.startswith("extensions:"):
            section = "gl"
        elif line.startswith("groups"):
            section = None
        elif section and (m := re.match(r"  ((?:GL|WGL)_\w+)=([01])$", line)):
            report[section][m.group(1)] = m.group(2) == "1"
        elif m := re.match(r"feature flags: (.*)$", line):
            report["features"] = {k: v == "1" for k, v in
                                  (item.split("=") for item in m.group(1).split())}
    return report


def check_context(args):
    extra, context = CASES[args.case]
    status, probe, err = run(args.run + [args.probe] + extra)
    if status != 0:
        sys.exit(f"FAIL: the probe failed ({status}): {err}")
    probe_text = re.search(r"^version text: (.*)$", probe, re.M).group(1)
    driver = set(re.search(r"^wgl extensions: (.*)$", probe, re.M).group(1).split())

    status, out, err = run(args.run + [args.info] + extra)
    check(status == 0, f"glload-info.exe {' '.join(extra)} exited {status}: {err}")
    text = text_report(out)
    status, out_json, err = run(args.run + [args.info, "--json"] + extra)
    check(status == 0, f"glload-info.exe --json exited {status}: {err}")
    try:
        report = json.loads(out_json)
    except json.JSONDecodeError as e:
        sys.exit(f"FAIL: --json is not JSON ({e}): {out_json[:400]}")

    ws = report["window_system"]
    check(report["context"] == context, f"context {report['context']!r}, not {context!r}")
    check(report["version_text"] == probe_text,
          f"version text {report['version_text']!r}, the probe's {probe_text!r}")
    check(text.get("version_text") == probe_text, f"text report's version: {text.get('version_text')!r}")
    check(report["load_result"] > 0 and report["load_result"] == text.get("load_result"),
          f"load results {report['load_result']} (JSON), {text.get('load_result')} (text)")
    check(ws["api"] == "WGL" and ws["load_result"] == 10000, f"window system {ws['api']} {ws['load_result']}")
    check(text.get("window_system") == ("WGL", 10000), f"text window system {text.get('window_system')}")
    check(len(ws["extensions"]) > 40, f"only {len(ws['extensions'])} WGL extensions reported")
    for name, flag in ws["extensions"].items():
        check(flag == (name in driver), f"{name}={flag}, but the driver {'offers' if name in driver else 'lacks'} it")
    check(text["wgl"] == ws["extensions"], "the text report's WGL flags differ from --json's")
    check(text["gl"] == report["extensions"]["flags"], "the text report's GL flags differ from --json's")
    check(text.get("features") == report["features"], "the text report's features differ from --json's")
    check(any(ws["extensions"].values()), "no WGL extension flag is set")
    if args.case == "core_3_3":
        check("Core Profile" in probe_text and report["features"]["3.3"],
              f"--core 3.3 gave {probe_text!r}, 3.3={report['features']['3.3']}")


def check_cli(args):
    status, out, err = run(args.run + [args.info, "--es", "3"])
    check(status == 1 and "glload-info: cannot make the context asked for (es 3)" in err and out == "",
          f"--es 3: status {status}, stderr {err!r}")
    status, out, err = run(args.run + [args.info, "--bogus"])
    check(status == 2 and "glload-info: unknown argument: --bogus" in err and "Usage: glload-info" in err,
          f"--bogus: status {status}, stderr {err!r}")
    status, out, err = run(args.run + [args.info, "--help"])
    check(status == 0 and out.startswith("Usage: glload-info") and "wglCreateContext" in out,
          f"--help: status {status}, stdout {out!r}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("mode", choices=["context", "cli"])
    ap.add_argument("case", nargs="?", choices=sorted(CASES))
    ap.add_argument("--info", required=True)
    ap.add_argument("--probe")
    argv = sys.argv[1:]
    if "--" not in argv or argv.index("--") == len(argv) - 1:
        ap.error("the command that runs a Windows program follows --")
    split = argv.index("--")
    args = ap.parse_args(argv[:split])
    args.run = argv[split + 1:]
    if args.mode == "context":
        if not args.case or not args.probe:
            ap.error("context needs a case and --probe")
        check_context(args)
    else:
        check_cli(args)
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
