#!/usr/bin/env bash
# tools/run when a step before gridlet fails: a copy of the script in a tree of its own, with
# tools/install-deps and cmake stand-ins that fail where the case says; the status is 125.
#   run_test.sh RUN
set -u
script=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/run-test.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failures=0

mkdir -p "$work/tree/tools" "$work/bin"
cp "$script" "$work/tree/tools/run"
printf '#!/bin/sh\n[ -z "${FAIL_DEPS:-}" ] || exit 100\n' >"$work/tree/tools/install-deps"
# Fails with make's status 2 for the step named by $FAIL_CMAKE: "configure" or "build".
cat >"$work/bin/cmake" <<'SH'
#!/bin/sh
step=configure
[ "$1" = --build ] && step=build
[ "${FAIL_CMAKE:-}" = "$step" ] && { echo "make: *** No rule to make target 'gridlet'" >&2; exit 2; }
exit 0
SH
chmod +x "$work/tree/tools/run" "$work/tree/tools/install-deps" "$work/bin/cmake"

# name, environment, expected status
cases=(
    "install-deps fails|FAIL_DEPS=1|125"
    "configure fails|FAIL_CMAKE=configure|125"
    "build fails|FAIL_CMAKE=build|125"
)
for c in "${cases[@]}"; do
    IFS='|' read -r name env expected <<<"$c"
    err=$(env PATH="$work/bin:$PATH" $env "$work/tree/tools/run" 2>&1 >/dev/null)
    status=$?
    if [[ $status != "$expected" ]]; then
        echo "FAIL $name: status $status, expected $expected; stderr: $err"
        failures=$((failures + 1))
    elif [[ $err != *"run: "*" failed"* ]]; then
        echo "FAIL $name: no line saying which step failed; stderr: $err"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
done
exit $((failures > 0))
