#!/usr/bin/env bash
# The X server killed under the running program, as when a session ends or an ssh -X link
# drops: exit code 1 (not ended by a signal, so no core), one line saying so, within seconds.
# E2E_GAME=1: a game running, its timer ticking, when the display goes, and the line the
# program's own (its name first, the display named), not Qt's or Xlib's.
# Usage: lost-display.sh OUTPUT_DIR [wine] PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"
OUT="$1"
shift
mkdir -p "$OUT"
E2E_WM=0 own_display "$OUT" "$1"
"$@" 2>"$OUT/err.log" >/dev/null &
APP_PID=$!
wait_window "Игра БУКВАРЕЯ" >/dev/null || fail "the main window did not appear"
if [ "${E2E_GAME:-0}" = 1 ]; then
    xdotool key F2
    sleep 1
else
    sleep 0.5
fi
kill "$XVFB_PID"
ended "$APP_PID" "the display went" 10
err=$(tr -d '\r' <"$OUT/err.log")
[ "$CODE" -eq 1 ] || fail "exit code $CODE, stderr: $err"
[ "$(grep -c . <<<"$err")" -eq 1 ] || fail "not one line on stderr: $err"
if [ "${E2E_GAME:-0}" = 1 ]; then
    [[ "$err" =~ ^"$(basename "$1"): "[^$'\n']*display[^$'\n']*$ ]] ||
        fail "not the program's own line on stderr: $err"
fi
echo "PASS: $err"
