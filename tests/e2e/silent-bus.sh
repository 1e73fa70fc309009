#!/usr/bin/env bash
# A session bus that takes connections and never answers, on a socket path and on an abstract
# name: the program leaves it out, says so in one line, and shows its window all the same (Qt's
# screen-reader bridge would wait for it for a minute); it still ends on Ctrl+Q.
# Usage: silent-bus.sh OUTPUT_DIR PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"
OUT="$1"
mkdir -p "$OUT"
trap 'kill "${APP_PID:-}" "${BUS_PID:-}" 2>/dev/null; stop_x' EXIT
start_x "$OUT"
expected="bukvareya: the session bus does not answer: screen readers will not follow the windows"
for address in "unix:path=$OUT/bus" "unix:abstract=$OUT/abstract-bus,guid=0123456789abcdef"; do
    rm -f "$OUT/bus" "$OUT/bus.log"
    socket=$(sed -E 's/^unix:(path|abstract)=([^,]*).*/\1 \2/' <<<"$address")
    python3 -c '
import socket, sys
kind, name = sys.argv[1].split(" ", 1)
bus = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
bus.bind(("\0" if kind == "abstract" else "") + name)
bus.listen(8)
print("listening", flush=True)
held = []
while True:
    held.append(bus.accept()[0])  # taken, and never answered
' "$socket" >"$OUT/bus.log" &
    BUS_PID=$!
    for _ in $(seq 100); do grep -q listening "$OUT/bus.log" && break; sleep 0.05; done
    DBUS_SESSION_BUS_ADDRESS="$address" "$2" 2>"$OUT/err.log" >/dev/null &
    APP_PID=$!
    window=$(wait_window "БУКВАРЕЯ") || fail "$address: no window within 10 s"
    xdotool windowfocus --sync "$window" key ctrl+q
    ended_with_zero "$APP_PID" "Ctrl+Q with $address"
    APP_PID=
    kill "$BUS_PID"
    err=$(cat "$OUT/err.log")
    [ "$err" = "$expected" ] || fail "$address: stderr was: $err"
done
echo PASS
