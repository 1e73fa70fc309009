#!/usr/bin/env bash
# The X server killed under a running game: the line on the error stream is the program's own
# (its name first, the display named), not Qt's or Xlib's, and the exit code is 1.
# Usage: lost-display-line.sh OUTPUT_DIR PROGRAM
set -uo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
source "$HERE/lib.sh"
OUT="$1"
shift
mkdir -p "$OUT"
E2E_WM=0 own_display "$OUT"
"$@" 2>"$OUT/err.log" >/dev/null &
APP_PID=$!
wait_window "Игра БУКВАРЕЯ" >/dev/null || fail "the main window did not appear"
xdotool key F2 # a game running, its timer ticking
sleep 1
kill "$XVFB_PID"
for _ in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && { kill -9 "$APP_PID"; fail "still running 10 s after the display went"; }
wait "$APP_PID"
code=$?
err=$(cat "$OUT/err.log")
[ "$code" -eq 1 ] || fail "exit code $code, stderr: $err"
[[ "$err" =~ ^"$(basename "$1"): "[^$'\n']*display[^$'\n']*$ ]] ||
    fail "not the program's own line on stderr: $err"
echo "PASS: $err"
