#!/usr/bin/env bash
# The program's identity on the desktop: its main window's class matches the launcher
# (WM_CLASS "bukvareya", "Bukvareya"), and its caption is the game's own.
#   identity.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/lib.sh"
X_DIR=$(mktemp -d)
trap 'kill "${APP:-}" 2>/dev/null || true; stop_x; rm -rf "$X_DIR"' EXIT
E2E_WM=0 start_x "$X_DIR"
"$1" >"$X_DIR/app.log" 2>&1 &
APP=$!
window=$(wait_window "БУКВАРЕЯ") || fail "no main window"
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "bukvareya", "Bukvareya"' ] || fail "$class"
name=$(xprop -id "$window" _NET_WM_NAME)
[ "$name" = '_NET_WM_NAME(UTF8_STRING) = "         .::Игра БУКВАРЕЯ::."' ] || fail "$name"
echo "$class"
