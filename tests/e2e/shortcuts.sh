#!/usr/bin/env bash
# Ctrl shortcuts on a Russian layout: Ctrl with the key of "т" (N's place) starts a game,
# Ctrl with a letter guesses nothing, Ctrl with the key of "й" (Q's place) ends the program.
# Alt is not Ctrl: in a game in progress Alt with the keys of N and Q neither starts a game nor
# ends the program nor guesses; Alt alone lights the menu bar's first entry, as F10 does. On
# Linux, AltGr types the letters of a layout that has them on its third level (Ukrainian: ы).
# shortcuts.sh OUT PROGRAM...; E2E_LAYOUT: the xkb layouts, "ru" by default. Wine maps the
# keys of a Cyrillic-only map to no virtual keys at all (it finds no Latin letters in it), so
# under Wine the test gives it "us,ru", a Russian user's usual pair, with the Russian one
# active: then Wine, as Windows does, numbers the keys by their Latin letters.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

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
letter_o() { crop "$1" $((CX + 150)) $((CY + 39)) 20 20 "$2"; } # "о"
letter_y() { crop "$1" $((CX + 202)) $((CY + 65)) 20 20 "$2"; } # "ы"
bar() { crop "$1" "$CX" $((CY - 16)) 100 12 "$2"; }          # the menu bar's first entry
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

# A game in progress: the letter о played, its button pressed whether a miss or not.
xdotool key Cyrillic_o
sleep 0.8
shot "$OUT/played.png"
letter_o "$OUT/played.png" "$OUT/o-played.png"
word "$OUT/played.png" "$OUT/word-played.png"
bar "$OUT/played.png" "$OUT/bar-idle.png"
xdotool key alt+Cyrillic_te
sleep 0.8
xdotool key alt+Cyrillic_shorti
sleep 0.8
xdotool key alt+Cyrillic_a
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "Alt with the key of й (Q) ended the program"
shot "$OUT/after-alt.png"
letter_o "$OUT/after-alt.png" "$OUT/o-after-alt.png"
word "$OUT/after-alt.png" "$OUT/word-after-alt.png"
[ "$(differing "$OUT/o-played.png" "$OUT/o-after-alt.png")" -eq 0 ] &&
    [ "$(differing "$OUT/word-played.png" "$OUT/word-after-alt.png")" -eq 0 ] ||
    fail "Alt with the key of т (N) started a new game"
letter_a "$OUT/after-alt.png" "$OUT/a-after-alt.png"
[ "$(differing "$OUT/a-enabled.png" "$OUT/a-after-alt.png")" -eq 0 ] || fail "Alt+а guessed а"

# Alt alone: the menu bar's first entry lit; Escape leaves the bar.
xdotool key alt
sleep 0.8
shot "$OUT/alt.png"
bar "$OUT/alt.png" "$OUT/bar-alt.png"
[ "$(differing "$OUT/bar-idle.png" "$OUT/bar-alt.png")" -gt 50 ] || fail "Alt alone did not open the menu bar"
xdotool key Escape
sleep 0.5

if [ "${E2E_ALTGR:-1}" = 1 ]; then
    # ы by AltGr on the Ukrainian layout: played.
    letter_y "$OUT/played.png" "$OUT/y-before.png"
    setxkbmap -layout ua -option
    sleep 0.3
    xdotool key Cyrillic_yeru
    sleep 0.8
    shot "$OUT/altgr.png"
    letter_y "$OUT/altgr.png" "$OUT/y-after.png"
    [ "$(differing "$OUT/y-before.png" "$OUT/y-after.png")" -gt 10 ] || fail "AltGr typed no ы"
    setxkbmap -layout "$LAYOUT" -option grp:caps_toggle
    [ "$LAYOUT" = ru ] || xdotool key Caps_Lock
    sleep 0.3
fi

xdotool key ctrl+Cyrillic_shorti
ended_with_zero "$APP_PID" "Ctrl with the key of й (Q)"
APP_PID=
echo "shortcuts by place: ok"
