#!/bin/sh
# Runs an example and shows what it printed; fails unless it ends with status 0 having printed a
# line that matches each pattern given (grep's extended regular expressions, whole lines).
#   run_example.sh PROGRAM PATTERN...
set -u
program=$1
shift
out=$("$program") || { status=$?; printf '%s\n' "$out"; echo "FAIL: $program exited $status"; exit 1; }
printf '%s\n' "$out"
for pattern in "$@"; do
    printf '%s\n' "$out" | grep -Eqx -e "$pattern" || { echo "FAIL: no line matches: $pattern"; exit 1; }
done
