#!/usr/bin/env bash
# Ctrl shortcuts on a Russian layout: Ctrl with the key of "т" (N's place) starts a game,
# Ctrl with a letter guesses nothing, Ctrl with the key of "й" (Q's place) ends the program.
# shortcuts.sh OUT PROGRAM...; E2E_LAYOUT: the xkb layouts, "ru" by default. Wine maps the
# keys of a Cyrillic-only map to no virtual keys at all (it finds no Latin letters in it), so
# under Wine the test gives it "us,ru", a Russian user's usual pair, with the Russian one
# active: then Wine, as Windows does, numbers the keys by their Latin letters.
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
source "$HERE/lib.sh"

OUT="$1"
shift
mkdir -p "$OUT"
own_display "$OUT" "$1"
LAYOUT=${E2E_LAYOUT:-ru}
setxkbmap -layout "$LAYOUT" -option grp:caps_toggle
[ "$LAYOUT" = ru ] || xdotool key Caps_Lock # the second group: Russian
"$@" >"$OUT/app.log" 2>&1 &
APP_PID=$!
MAIN=$(wait_window "Игра БУКВАРЕЯ") || fail "the main window did not appear"
sleep 0.5
xdotool windowactivate --sync "$MAIN" 2>/dev/null || xdotool windowfocus "$MAIN"
sleep 0.3

window_origin "$MAIN"
BORDER=$(((WW - 380) / 2))
CX=$((WX + BORDER)) CY=$((WY + WH - BORDER - 443)) # the client area's origin on the screen
letter_a() { crop "$1" $((CX + 46)) $((CY + 13)) 20 20 "$2"; } # the button of "а"
word() { crop "$1" $((CX + 49)) $((CY + 112)) 267 40 "$2"; }

shot "$OUT/start.png"
letter_a "$OUT/start.png" "$OUT/a-idle.png"

xdotool key ctrl+Cyrillic_te
sleep 0.8
shot "$OUT/new-game.png"
letter_a "$OUT/new-game.png" "$OUT/a-enabled.png"
[ "$(differing "$OUT/a-idle.png" "$OUT/a-enabled.png")" -gt 10 ] ||
    fail "Ctrl with the key of т (N) started no game"
word "$OUT/new-game.png" "$OUT/word-before.png"

# Ctrl with "а" and with "ф" (the key of A) are no letters played.
xdotool key ctrl+Cyrillic_a
xdotool key ctrl+Cyrillic_ef
sleep 0.8
shot "$OUT/after-ctrl.png"
letter_a "$OUT/after-ctrl.png" "$OUT/a-after.png"
word "$OUT/after-ctrl.png" "$OUT/word-after.png"
[ "$(differing "$OUT/a-enabled.png" "$OUT/a-after.png")" -eq 0 ] || fail "Ctrl+а pressed the letter а"
[ "$(differing "$OUT/word-before.png" "$OUT/word-after.png")" -eq 0 ] || fail "Ctrl with a letter changed the word"

xdotool key ctrl+Cyrillic_shorti
ended_with_zero "$APP_PID" "Ctrl with the key of й (Q)"
APP_PID=
echo "shortcuts by place: ok"
