#!/usr/bin/env bash
# A DLL planted beside the program under the name of the system library that the Rules window
# loads (its rich-text box): opening Rules with F1 must not run it. A plain LoadLibraryW from
# the same folder does run it, so the DLL is one Windows would take.
# Usage: dll-planting.sh OUTPUT_DIR PLANTED_DLL LOAD_LIBRARY wine PROGRAM
set -euo pipefail
source "$(dirname "$0")/lib.sh"
OUT="$1" DLL="$2" LOADER="$3"
shift 3
[ -n "${DISPLAY:-}" ] || fail "under Wine, DISPLAY names the display Wine runs on"
rm -rf "$OUT"
mkdir -p "$OUT/folder"
FAIL_SHOT="$OUT/failure.png"
trap 'kill "${APP_PID:-}" 2>/dev/null || true' EXIT
NAME=Msftedit.dll
cp "$DLL" "$OUT/folder/$NAME"
cp "$LOADER" "$OUT/folder/"
cp "${@: -1}" "$OUT/folder/"
MARKER="$OUT/marker"
export PLANTED_MARKER="Z:$MARKER"

wine "$OUT/folder/$(basename "$LOADER")" "$NAME" </dev/null >"$OUT/loader.log" 2>&1 ||
    fail "the planted $NAME does not load"
[ -e "$MARKER" ] || fail "the planted $NAME did not leave its marker: the test would prove nothing"
rm -f "$MARKER"

"${@:1:$#-1}" "$OUT/folder/$(basename "${@: -1}")" >"$OUT/app.log" 2>&1 &
APP_PID=$!
MAIN=$(wait_window "Игра БУКВАРЕЯ") || fail "the main window did not appear"
sleep 0.5
xdotool windowfocus "$MAIN"
xdotool key F1
wait_window "Правила игры" >/dev/null || fail "F1 did not open Rules"
sleep 0.5
[ ! -e "$MARKER" ] || fail "the $NAME planted beside the program ran when Rules opened"
echo "PASS: Rules opened, the planted $NAME not loaded"
