#!/usr/bin/env bash
# The Windows program where no window can be made (Wine without a display): one line on the
# error stream, exit code 1, no hang. Usage: startup-failure.sh wine PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"
err=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$@" 2>&1 >/dev/null)
code=$?
[ "$code" -eq 1 ] || fail "exit code $code: $err"
line=$(grep -c . <<<"$err")
[[ "$err" == "bukvareya: cannot create the program's windows"* ]] && [ "$line" -eq 1 ] ||
    fail "stderr was: $err"
echo "PASS: $err"
