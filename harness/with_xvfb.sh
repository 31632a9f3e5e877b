#!/bin/sh
# Runs a command on an X server of its own and exits with the command's status; the server is
# stopped however the command ends.
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/with_xvfb.XXXXXX") || exit 1
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display number and writes it to fd 3 once it accepts clients. The command's
# programs connect one after another; -noreset keeps the server from resetting between them.
# The bound only stops a hang.
Xvfb -displayfd 3 -screen 0 320x240x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/log" &
xvfb=$!
tries=0
# The number is complete with its newline.
while [ ! -s "$work/display" ] || [ -n "$(tail -c 1 "$work/display")" ]; do
    if ! kill -0 "$xvfb" 2>/dev/null || [ "$tries" -ge 400 ]; then
        echo "with_xvfb: Xvfb did not start:" >&2
        cat "$work/log" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.05
done
DISPLAY=:$(cat "$work/display")
export DISPLAY

"$@"
status=$?
exit "$status"
