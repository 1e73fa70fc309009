#!/usr/bin/env bash
# The X server killed at many moments of the program's start-up, from its first millisecond
# to after its window shows (each moment on a display of its own): every time exit code 1
# (not ended by a signal, so no core) and one line of the program's own, whether the
# connection was not made yet or was lost.
# Usage: display-loss-at-start.sh OUTPUT_DIR PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"
OUT="$1"
PROGRAM="$2"
mkdir -p "$OUT"
trap 'stop_x' EXIT
# Each moment's X server on a display of its own, numbered far above those start_x picks itself
# (the lowest free): the number of a server just killed is soon taken by another test's, whose
# display a program that had not connected yet would open instead.
far_x() {
    local n
    for n in $(seq $((600 + RANDOM % 300)) 999); do
        [ -e "/tmp/.X$n-lock" ] && continue
        E2E_WM=0 start_x "$OUT" "$n" 2>/dev/null && return 0
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    done
    return 1
}
expected='^bukvareya: (cannot open display ":[0-9]+"|the connection to the display was lost)$'
# kill_at MICROSECONDS: one run, the server killed that long after the program's exec; sets
# LOST when the program had connected (it says the connection was lost).
kill_at() {
    local after="$1" pid err
    far_x || fail "Xvfb did not start: $(cat "$OUT/xvfb.log")"
    "$PROGRAM" 2>"$OUT/err.log" >/dev/null &
    pid=$!
    sleep "$(printf '%d.%06d' $((after / 1000000)) $((after % 1000000)))"
    kill "$XVFB_PID"
    wait "$XVFB_PID" 2>/dev/null
    ended "$pid" "the display went at $after us" 10
    err=$(cat "$OUT/err.log")
    [ "$CODE" -eq 1 ] || fail "$after us: exit code $CODE, stderr: $err"
    [ "$(grep -c . <<<"$err")" -eq 1 ] && grep -qE "$expected" <<<"$err" ||
        fail "$after us: stderr was: $err"
    KILLS=$((KILLS + 1))
    LOST=0
    grep -q lost <<<"$err" && LOST=1
}
# Every 2 ms to 110 ms; then every 250 us from just before the first moment the program was
# connected to 20 ms after it, where Qt's X plugin starts (the crash fell there), on a slow
# machine as on a fast one.
KILLS=0
connected=""
for ms in $(seq 0 2 108); do
    kill_at $((ms * 1000))
    [ "$LOST" = 1 ] && [ -z "$connected" ] && connected=$((ms * 1000))
done
[ -n "$connected" ] || fail "never connected in 110 ms"
for us in $(seq $((connected > 3000 ? connected - 3000 : 0)) 250 $((connected + 20000))); do
    kill_at "$us"
done
echo "PASS: $KILLS kills"
