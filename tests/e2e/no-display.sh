#!/usr/bin/env bash
# Without a display, with one that is not there, or with no screen: one line saying so, exit
# code 1.
# Usage: no-display.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"
check() { # check EXPECTED_LINE ENV...
    local expected="$1" err code
    shift
    err=$(env "$@" 2>&1 >/dev/null)
    code=$?
    [ "$code" -eq 1 ] || fail "exit code $code for $*: $err"
    [ "$err" = "$expected" ] || fail "for $*, stderr was: $err"
}
check 'bukvareya: cannot open display ":987"' -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987 "$1"
check 'bukvareya: cannot open display ""' -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1"
# A platform with no screen at all (the framebuffer's, without a framebuffer device).
check 'bukvareya: no screen to show the game on' "$1" -platform linuxfb:fb=/dev/no-framebuffer
echo PASS
