#!/usr/bin/env bash
# The X server killed under a running game, as when a session ends or an ssh -X link drops:
# exit code 1 (not ended by a signal, so no core), one line saying so, within seconds.
# Usage: lost-display.sh OUTPUT_DIR [wine] PROGRAM
set -uo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
source "$HERE/lib.sh"
OUT="$1"
shift
mkdir -p "$OUT"
E2E_WM=0 own_display "$OUT" "$1"
"$@" 2>"$OUT/err.log" >/dev/null &
APP_PID=$!
wait_window "Игра БУКВАРЕЯ" >/dev/null || fail "the main window did not appear"
sleep 0.5
kill "$XVFB_PID"
for _ in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && { kill -9 "$APP_PID"; fail "still running 10 s after the display went"; }
wait "$APP_PID"
code=$?
err=$(tr -d '\r' <"$OUT/err.log")
[ "$code" -eq 1 ] || fail "exit code $code, stderr: $err"
[ "$(grep -c . <<<"$err")" -eq 1 ] || fail "not one line on stderr: $err"
echo "PASS: $err"
