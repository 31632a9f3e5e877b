#!/bin/sh
# Runs an example and shows what it printed; fails unless it ends with status 0 having printed a
# line that matches each pattern given (grep's extended regular expressions, whole lines).
#   run_example.sh PATTERN... -- COMMAND [ARG...]
set -u
patterns=$(mktemp "${TMPDIR:-/tmp}/run_example.XXXXXX") || exit 1
trap 'rm -f "$patterns"' EXIT
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    printf '%s\n' "$1" >>"$patterns"
    shift
done
[ $# -gt 1 ] || { echo "usage: run_example.sh PATTERN... -- COMMAND [ARG...]" >&2; exit 2; }
shift
out=$("$@")
status=$?
# A Windows program's lines end in carriage returns too.
out=$(printf '%s\n' "$out" | tr -d '\r')
printf '%s\n' "$out"
[ "$status" -eq 0 ] || { echo "FAIL: $1 exited $status"; exit 1; }
while IFS= read -r pattern; do
    printf '%s\n' "$out" | grep -Eqx -e "$pattern" || { echo "FAIL: no line matches: $pattern"; exit 1; }
done <"$patterns"
