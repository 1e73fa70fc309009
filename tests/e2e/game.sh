#!/usr/bin/env bash
# The real program under Xvfb, played with the mouse: title and client area, a whole game,
# the About and Rules windows, and Exit.
# Usage: game.sh SCREENSHOT_DIR PROGRAM [ARGUMENTS...]
# E2E_WM=0: no window manager; E2E_APP_WINDOW=1: look for the taskbar's application window.
# E2E_KEYS=ru|us: the games played from the keyboard alone, on that layout (F2, letters,
# Ctrl+Q), without the information windows and the other levels.
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
source "$HERE/lib.sh"
source "$HERE/words.sh"
source "$HERE/keys.sh"
E2E_KEYS=${E2E_KEYS:-}
export LC_ALL=C.UTF-8 # letters, not bytes, in the words

OUT="$1"
shift
mkdir -p "$OUT"
FAIL_SHOT="$OUT/failure.png"
trap 'kill "${APP_PID:-}" 2>/dev/null || true; stop_x' EXIT
if [ "$1" = wine ]; then
    # Wine's wineserver and explorer.exe serve one display: the game must be on that one, or
    # Wine acts on explorer's window ids on a display where they belong to someone else.
    [ -n "${DISPLAY:-}" ] || fail "under Wine, DISPLAY names the display Wine runs on"
    if [ -n "$E2E_KEYS" ]; then
        LAYOUT=$(setxkbmap -query | awk '/^layout:/ {print $2}')
        trap 'kill "${APP_PID:-}" 2>/dev/null || true; setxkbmap -layout "$LAYOUT" -option' EXIT
    fi
else
    start_x "$OUT"
fi

[ -z "$E2E_KEYS" ] || set_layout
"$@" >"$OUT/app.log" 2>&1 &
APP_PID=$!
MAIN=$(wait_window "Игра БУКВАРЕЯ") || fail "the main window did not appear"
sleep 0.5

# The title exactly, nine spaces included, with nothing appended.
TITLE=$(xprop -id "$MAIN" _NET_WM_NAME | sed 's/^[^"]*"\(.*\)"$/\1/')
[ "$TITLE" = "         .::Игра БУКВАРЕЯ::." ] || fail "title is '$TITLE'"
# On Windows the program's own title stands on the taskbar, by a window of its own.
if [ "${E2E_APP_WINDOW:-0}" = 1 ]; then
    xdotool search --onlyvisible --name '^пп$' >/dev/null || fail "no application window titled пп"
fi

# The client area: 380 by 443 of sky blue below the menu bar, inside whatever frame the
# window itself has (none where a window manager draws it).
window_origin "$MAIN"
shot "$OUT/start.png"
BORDER=$(((WW - 380) / 2))
CX=$((WX + BORDER)) CY=$((WY + WH - BORDER - 443)) # the client area's origin on the screen
[ $((CY - WY)) -gt 10 ] || fail "no menu bar above the client area (height $WH)"
[ "$(pixel "$OUT/start.png" $((CX + 5)) "$CY")" = "$SKY" ] || fail "client area does not start below the menu"
[ "$(pixel "$OUT/start.png" $((CX + 5)) $((CY - 1)))" != "$SKY" ] || fail "menu bar is sky blue"
[ "$(pixel "$OUT/start.png" $((CX + 379)) $((CY + 442)))" = "$SKY" ] || fail "bottom right is not sky blue"
if [ "$BORDER" -gt 0 ]; then
    [ "$(pixel "$OUT/start.png" $((CX + 380)) $((CY + 442)))" != "$SKY" ] || fail "client area wider than 380"
    [ "$(pixel "$OUT/start.png" $((CX + 379)) $((CY + 443)))" != "$SKY" ] || fail "client area taller than 443"
fi

# The on-screen keyboard's letters in order, eleven a row.
ALPHABET=()
while read -r row; do
    for ((i = 0; i < ${#row}; i++)); do ALPHABET+=("${row:i:1}"); done
done < <(data letters)
key_x() { echo $((CX + 46 + 26 * ($1 % 11) + 10)); }
key_y() { echo $((CY + 13 + 26 * ($1 / 11) + 10)); }
key_crop() { crop "$1" $(($(key_x "$2") - 10)) $(($(key_y "$2") - 10)) 20 20 "$3"; }
for i in "${!ALPHABET[@]}"; do key_crop "$OUT/start.png" "$i" "$OUT/idle-$i.png"; done

# Menu bar items, by their place on the bar; submenu items in rows below it.
MENU_GAME=$((CX + 35)) MENU_HELP=$((CX + 215)) MENU_EXIT=$((CX + 295)) MENU_Y=$((CY - 10))
# menu BAR_X ROW: opens the bar item's menu and clicks the row once the menu shows there: on a
# loaded machine it may take longer than the pause after the click.
menu() {
    local x=$(($1 + 20)) y=$((CY + 11 + 21 * $2))
    shot "$OUT/menu-closed.png"
    crop "$OUT/menu-closed.png" $((x - 10)) $((y - 8)) 100 16 "$OUT/menu-row-closed.png"
    click_at "$1" "$MENU_Y" 0.6
    for _ in $(seq 30); do
        shot "$OUT/menu-open.png"
        crop "$OUT/menu-open.png" $((x - 10)) $((y - 8)) 100 16 "$OUT/menu-row-open.png"
        [ "$(differing "$OUT/menu-row-closed.png" "$OUT/menu-row-open.png")" -gt 20 ] && break
        sleep 0.1
    done
    click_at "$x" "$y"
}
source "$HERE/levels.sh"

# The figure: one point on each stage's strokes, in the order of the stages.
mapfile -t PROBES < <(data probes)
index_of() { for i in "${!ALPHABET[@]}"; do [ "${ALPHABET[$i]}" = "$1" ] && echo "$i"; done; return 0; }
result_crop() { crop "$1" $((CX + 61)) $((CY + 158)) 264 19 "$2"; }
word_crop() { crop "$1" $((CX + 49)) $((CY + 112)) 267 40 "$2"; }
counter_crop() { crop "$1" $((CX + 345)) $((CY + 412)) 35 20 "$2"; }

# new_game: starts a game from the menu; PRESSED and MISSES count its letters and strokes.
new_game() {
    if [ -n "$E2E_KEYS" ]; then
        xdotool key F2
        sleep 0.5
    else
        menu "$MENU_GAME" 0 0.5 # Новая игра
    fi
    shot "$OUT/new-game.png"
    PRESSED=0 MISSES=0 USED=" "
}

# press LETTER: clicks its key, waits until it shows disabled, and tells a miss (the next
# stage's stroke appears) from a hit; sets HIT, leaves the screen in $OUT/after.png.
press() {
    local i
    i=$(index_of "$1")
    shot "$OUT/before.png"
    word_crop "$OUT/before.png" "$OUT/word-before.png"
    if [ -n "$E2E_KEYS" ]; then type_letter "$1"; else click_at "$(key_x "$i")" "$(key_y "$i")" 0.2; fi
    PRESSED=$((PRESSED + 1)) USED+="$1 "
    # Give a slow machine up to two seconds to repaint the pressed letter as disabled.
    for _ in $(seq 10); do
        sleep 0.2
        shot "$OUT/after.png"
        key_crop "$OUT/after.png" "$i" "$OUT/pressed.png"
        [ "$(differing "$OUT/idle-$i.png" "$OUT/pressed.png")" -le 2 ] && break
    done
    [ "$(differing "$OUT/idle-$i.png" "$OUT/pressed.png")" -le 2 ] || fail "letter $1 not disabled after its press"
    # The outcome follows the press at once: the next stroke, or letters shown on the word
    # line. A loaded machine may show it late; a hit on a letter already shown changes
    # nothing, so after a second of neither the press counts as a hit.
    HIT=1
    for _ in 1 2 3 4 5; do
        sleep 0.2
        shot "$OUT/after.png"
        [ "$MISSES" -lt 8 ] || break
        read -r x y <<<"${PROBES[$MISSES]}"
        if is_black "$OUT/after.png" $((CX + x)) $((CY + y)); then
            HIT=0 MISSES=$((MISSES + 1))
            break
        fi
        word_crop "$OUT/after.png" "$OUT/word-after.png"
        [ "$(differing "$OUT/word-before.png" "$OUT/word-after.png")" -eq 0 ] || break
    done
    return 0
}

game_over() {
    result_crop "$OUT/after.png" "$OUT/result.png"
    [ "$(differing "$OUT/result-empty.png" "$OUT/result.png")" -gt 20 ]
}

all_disabled() {
    for i in "${!ALPHABET[@]}"; do
        key_crop "$OUT/after.png" "$i" "$OUT/end-key.png"
        [ "$(differing "$OUT/idle-$i.png" "$OUT/end-key.png")" -le 2 ] || fail "letter ${ALPHABET[$i]} still enabled"
    done
}

# counter_check running|stopped: two looks at the seconds, more than a tick apart.
counter_check() {
    shot "$OUT/counter-a.png"
    sleep 1.3
    shot "$OUT/counter-b.png"
    counter_crop "$OUT/counter-a.png" "$OUT/counter-a-crop.png"
    counter_crop "$OUT/counter-b.png" "$OUT/counter-b-crop.png"
    local changed
    changed=$(differing "$OUT/counter-a-crop.png" "$OUT/counter-b-crop.png")
    if [ "$1" = running ]; then
        [ "$changed" -gt 5 ] || fail "the counter does not run ($2)"
    else
        [ "$changed" -eq 0 ] || fail "the counter still runs ($2)"
    fi
}

# word_span FILE: the width of the ink on the word line, from its first to its last letter.
word_span() {
    crop "$1" $((CX + 49)) $((CY + 112)) 267 40 "$OUT/word.png"
    convert "$OUT/word.png" -fuzz 25% -format '%@' info: | cut -dx -f1
}

new_game
result_crop "$OUT/new-game.png" "$OUT/result-empty.png"
for i in "${!ALPHABET[@]}"; do
    key_crop "$OUT/new-game.png" "$i" "$OUT/enabled.png"
    [ "$(differing "$OUT/idle-$i.png" "$OUT/enabled.png")" -gt 10 ] || fail "letter ${ALPHABET[$i]} not enabled by a new game"
done
SPAN_1=$(word_span "$OUT/new-game.png")

# Level 1 at start-up. Rare letters first: every word of level 1 loses this way, with the
# whole figure drawn.
ORDER=(ъ ё щ ф э ю й ц ж ш х ч з б г я ь п д м у в ы л к н с р т о е и а)
for letter in "${ORDER[@]}"; do
    press "$letter"
    game_over && break
done
cp "$OUT/after.png" "$OUT/game-over.png"
cp "$OUT/result.png" "$OUT/result-first.png"
[ "$PRESSED" -lt 33 ] || fail "the game never ended"
all_disabled

# The figure holds exactly the stages of the misses, in their order.
DRAWN=0
for p in "${PROBES[@]}"; do
    read -r x y <<<"$p"
    is_black "$OUT/game-over.png" $((CX + x)) $((CY + y)) || break
    DRAWN=$((DRAWN + 1))
done
[ "$DRAWN" -eq "$MISSES" ] || fail "$DRAWN stages drawn for $MISSES misses"
for p in "${PROBES[@]:$DRAWN}"; do
    read -r x y <<<"$p"
    ! is_black "$OUT/game-over.png" $((CX + x)) $((CY + y)) || fail "stage at $p drawn out of turn"
done
[ "$(pixel "$OUT/game-over.png" $((CX + 100)) $((CY + 350)))" = "$SKY" ] || fail "ink left of the figure"
[ "$MISSES" -eq 8 ] || fail "the first game ended after $MISSES misses"
counter_check stopped "after a loss"
echo "first game lost after $PRESSED letters"

if [ -n "$E2E_KEYS" ]; then
    # The keyboard's game: a new game by F2, won at level 1, then Alt+N and Alt+Q, which do
    # nothing, then Ctrl+Q.
    new_game
    counter_check running "in the game after a loss"
    win_level 1
    counter_check stopped "after a win"
    # Alt is not Ctrl: Alt with the keys of N and Q neither starts a game nor ends the program.
    type_alt_n_q
    kill -0 "$APP_PID" 2>/dev/null || fail "Alt with the key of Q ended the program"
    counter_check stopped "after Alt with the keys of N and Q"
    shot "$OUT/after.png"
    all_disabled
    type_ctrl_q
    ended_with_zero "$APP_PID" Ctrl+Q
    APP_PID=
    echo "PASS, from the keyboard on the $E2E_KEYS layout (screenshots in $OUT)"
    exit 0
fi

if [ "${E2E_INFO_WINDOWS:-1}" = 1 ]; then
    source "$HERE/info-windows.sh"
fi

# Rules, left open above, out of the way of the games that follow.
if [ -n "${RULES:-}" ] && visible "$RULES"; then close_box "$RULES"; fi
play_levels

# Exit from the menu bar ends the program at once, in the middle of a new game too.
menu "$MENU_GAME" 0 0.5
click_at "$MENU_EXIT" "$MENU_Y" 0.5
ended_with_zero "$APP_PID" "Выход"
APP_PID=

# So does the main window's close box.
"$@" >>"$OUT/app.log" 2>&1 &
APP_PID=$!
MAIN=$(wait_window "Игра БУКВАРЕЯ") || fail "the main window did not appear again"
sleep 0.5
close_box "$MAIN"
ended_with_zero "$APP_PID" "the close box"
APP_PID=
echo "PASS (screenshots in $OUT)"
