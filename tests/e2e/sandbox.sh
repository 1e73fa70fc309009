#!/usr/bin/env bash
# One whole game under strace, with no session bus: the program starts no other program,
# opens no file for writing and connects no socket but the display's.
# Usage: sandbox.sh OUTPUT_DIR PROGRAM
set -euo pipefail
source "$(dirname "$0")/lib.sh"
OUT="$1"
shift
mkdir -p "$OUT"
E2E_WM=0 own_display "$OUT"
setxkbmap us
TRACE="$OUT/strace.txt"
# A desktop session's runtime folder; without one Qt would make /tmp/runtime-$USER.
rm -rf "$OUT/runtime" && mkdir -m 700 "$OUT/runtime"
# LeakSanitizer cannot run under ptrace; the sanitizer build's other checks still do.
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$OUT/runtime" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq -o "$TRACE" \
    -e trace=execve,connect,open,openat,creat,mkdir,rename,unlink "$@" >"$OUT/app.log" 2>&1 &
APP_PID=$!
wait_window "Игра БУКВАРЕЯ" >/dev/null || fail "the main window did not appear"
sleep 0.5
xdotool key F2
# Every letter's Latin key, until the game is over; then Ctrl+Q.
for k in $(data layout | awk '{print $3}'); do
    xdotool key "$k"
    sleep 0.05
done
xdotool key ctrl+q
# strace ends with the last program it follows: one left running is a program started.
for _ in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && fail "programs left running: $(grep ' execve(' "$TRACE")"
wait "$APP_PID" && CODE=0 || CODE=$?
APP_PID=
[ "$CODE" -eq 0 ] || fail "exit code $CODE"

programs=$(grep -c ' execve(' "$TRACE" || true)
sockets=$(grep -E ' connect\(.*= 0$' "$TRACE" | grep -v 'X11-unix/X' || true)
writes=$(grep -E ' (open|openat|creat)\(.*(O_WRONLY|O_RDWR|O_CREAT).*= [0-9]+$' "$TRACE" || true)
changes=$(grep -E ' (mkdir|rename|unlink)\(.*= 0$' "$TRACE" || true)
echo "strace: $programs program started (the game itself);" \
    "$(grep -c ' connect(.*X11-unix/X.*= 0$' "$TRACE") connection to the display;" \
    "$(grep -cE ' (open|openat)\(' "$TRACE") files opened, all for reading"
[ "$programs" -eq 1 ] || fail "other programs started: $(grep ' execve(' "$TRACE")"
[ -z "$sockets" ] || fail "sockets other than the display's: $sockets"
[ -z "$writes" ] || fail "files opened for writing: $writes"
[ -z "$changes" ] || fail "files or folders changed: $changes"
echo PASS
