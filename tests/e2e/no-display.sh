#!/usr/bin/env bash
# Without a display, or with one that is not there: one line saying so, exit code 1.
# Usage: no-display.sh PROGRAM
set -uo pipefail
check() { # check EXPECTED_LINE ENV...
    local expected="$1" err code
    shift
    err=$(env "$@" 2>&1 >/dev/null)
    code=$?
    [ "$code" -eq 1 ] || { echo "FAIL: exit code $code for $*: $err"; exit 1; }
    [ "$err" = "$expected" ] || { echo "FAIL: for $*, stderr was: $err"; exit 1; }
}
check 'bukvareya: cannot open display ":987"' -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987 "$1"
check 'bukvareya: cannot open display ""' -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1"
echo PASS
