#!/usr/bin/env bash
# The Windows program at the screen densities users set (Wine's LogPixels): the client area
# and the letters' boxes scaled by dpi/96 in pixels, the menu bar on one line, drawn at its
# own density; in a game the letters, the word line and the counter drawn in faces scaled
# alike; and a shown window scaled anew when told of a new density (E2E_DPI_CHANGED:
# the program that tells it). Screenshots of each, and of the Rules window, in OUTPUT_DIR.
# Usage: dpi.sh OUTPUT_DIR wine PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"
OUT="$1"
shift
mkdir -p "$OUT"
SKY_HEX="#A6CAF0"

# On a screen of its own, large enough for the main window at 192 dpi.
OUTER_DISPLAY=${DISPLAY:-}
trap 'kill "${APP_PID:-}" 2>/dev/null || true; stop_x; wine_on "$OUTER_DISPLAY"' EXIT
E2E_WM=0 E2E_SCREEN=1600x1200 start_x "$OUT"

scaled() { echo $((($1 * $2 * 2 + 96) / 192)); } # scaled LOGICAL DPI, rounded half up

# sky_run FILE X Y W H: the longest unbroken run of sky blue along a strip one pixel wide or
# high, as "START LENGTH" (the caption's gradient ends in the same colour: not a box).
sky_run() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- |
        awk -v sky="$SKY_HEX" -v vertical=$(($4 == 1)) 'NR > 1 { split($1, p, ","); i = (vertical ? p[2] : p[1]) + 0
            if ($3 == sky) { if (run == 0) start = i; run++; if (run > best) { best = run; at = start } }
            else run = 0 } END { print at, best }'
}
# runs FILE X Y W: the columns of row Y from X on, W wide, that are not sky blue, as
# "FIRST LAST".
not_sky() {
    convert "$1" -crop "$4x1+$2+$3" +repage -depth 8 txt:- |
        awk -v sky="$SKY_HEX" -v x0="$2" 'NR > 1 && $3 != sky { split($1, p, ","); x = x0 + p[1]
            if (first == "") first = x; last = x } END { print first, last }'
}

# check WINDOW DPI NAME: the window's client area and its letter А measured in a screenshot
# NAME.png, against their logical sizes at DPI; sets ABOVE to the caption's and menu's height.
check() {
    local main="$1" dpi="$2" file="$OUT/$3.png" cx cy cw ch left right middle first last
    window_origin "$main"
    shot "$file"
    # The client area: down a column and along a row inside the frame, left of the letters
    # and below the counter.
    read -r cy ch <<<"$(sky_run "$file" $((WX + 10)) "$WY" 1 "$WH")"
    read -r cx cw <<<"$(sky_run "$file" "$WX" $((WY + WH - 10)) "$WW" 1)"
    cx=$((WX + cx)) cy=$((WY + cy))
    [ "$cw" -eq "$(scaled 380 "$dpi")" ] && [ "$ch" -eq "$(scaled 443 "$dpi")" ] ||
        fail "$3: the client area is ${cw}x$ch"
    # The letter А: from 46 to 66 logical pixels in the first row, 13 to 33.
    left=$(scaled 46 "$dpi") right=$(scaled 66 "$dpi") middle=$(scaled 23 "$dpi")
    read -r first last <<<"$(not_sky "$file" $((cx + left - 4)) $((cy + middle)) \
        $((right - left + 8)))"
    [ "$((first - cx))" -eq "$left" ] && [ "$((last + 1 - cx))" -eq "$right" ] ||
        fail "$3: the letter's box spans $((first - cx))..$((last + 1 - cx)), not $left..$right"
    ABOVE=$((cy - WY))
    CLIENT="$cx $cy"
    echo "$3: client ${cw}x$ch, letter box $left..$right, $ABOVE px of caption and menu"
}

# ink FILE X Y W H KIND: the rows of the ink of KIND (dark: a black text, red: the counter's)
# in the rectangle, as "TOP HEIGHT", and of its highest blob of touching columns (the word
# line's star, whatever the word) as "STAR_TOP STAR_HEIGHT" after it.
ink() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- |
        awk -v red="$([ "$6" = red ] && echo 1 || echo 0)" 'NR > 1 { split($1, p, "[,:]"); x = p[1] + 0; y = p[2] + 0
            c = $2; gsub(/[()]/, "", c); split(c, v, ",")
            if (red ? v[1] > 150 && v[2] < 100 && v[3] < 100 : v[1] < 100 && v[2] < 100 && v[3] < 100) {
                if (!(x in lo) || y < lo[x]) lo[x] = y; if (!(x in hi) || y > hi[x]) hi[x] = y
                if (top == "" || y < top) top = y; if (y > bottom) bottom = y }
            if (x > width) width = x }
            END { if (top == "") { print "none"; exit }
                for (x = 0; x <= width + 1; x++) {
                    if (x in lo) { if (!open) { open = 1; bt = lo[x]; bb = hi[x] }
                        if (lo[x] < bt) bt = lo[x]; if (hi[x] > bb) bb = hi[x] }
                    else if (open) { open = 0; if (st == "" || bb < sb) { st = bt; sb = bb } } }
                print top, bottom - top + 1, st, sb - st + 1 }'
}

# glyphs MAIN DPI NAME: in a game, the heights of the letter А, the counter's digit and the
# word line's star; at 96 dpi they are kept, at any other they must be the 96 dpi ones scaled
# (the glyphs' outlines rounded to whole pixels: within an eighth, and a pixel more).
glyphs() {
    local main="$1" dpi="$2" file="$OUT/$3-game.png" a counter star cx cy
    xdotool key --window "$main" F2
    sleep 0.5
    window_origin "$main"
    shot "$file"
    read -r cx cy <<<"$CLIENT"
    # Inside the letter's box, the counter's with room to grow, and the word line's.
    at() { echo $((cx + $(scaled "$1" "$dpi"))) $((cy + $(scaled "$2" "$dpi"))) \
        "$(scaled "$3" "$dpi")" "$(scaled "$4" "$dpi")"; }
    read -r _ a _ <<<"$(ink "$file" $(at 49 16 14 14) dark)"
    read -r _ counter _ <<<"$(ink "$file" $(at 330 405 50 38) red)"
    read -r _ _ _ star <<<"$(ink "$file" $(at 49 112 267 40) dark)"
    echo "$3: letter А $a px, counter $counter px, star $star px"
    if [ "$dpi" = 96 ]; then
        GLYPHS96="$a $counter $star"
        return
    fi
    local what=(letter counter star) measured=("$a" "$counter" "$star") i want got
    read -ra base <<<"$GLYPHS96"
    for i in 0 1 2; do
        want=$((base[i] * dpi)) got=${measured[i]:-0}
        [ $((got * 96 * 8)) -ge $((want * 7 - 768)) ] && [ $((got * 96 * 8)) -le $((want * 9 + 768)) ] ||
            fail "$3: the ${what[i]} drawn $got px high, not about $((want / 96)) (${base[i]} at 96 dpi)"
    done
}

top96=""
for dpi in 96 144 192; do
    wine_on "$DISPLAY" "$dpi"
    "$@" >"$OUT/app-$dpi.log" 2>&1 &
    APP_PID=$!
    main=$(wait_window "Игра БУКВАРЕЯ") || fail "$dpi dpi: the main window did not appear"
    sleep 1
    check "$main" "$dpi" "dpi-$dpi"
    # Caption and menu bar above the client area: one line of menu, scaled with the rest.
    [ -n "$top96" ] || top96=$ABOVE
    [ "$ABOVE" -le $(($(scaled "$top96" "$dpi") * 5 / 4)) ] ||
        fail "$dpi dpi: $ABOVE pixels above the client area (at 96: $top96): the menu wraps"
    glyphs "$main" "$dpi" "dpi-$dpi"
    if [ "$dpi" = 96 ] && [ -n "${E2E_DPI_CHANGED:-}" ]; then
        # Moved to a screen of 144 dpi while shown: the same window scaled anew.
        wine "$E2E_DPI_CHANGED" "БУКВАРЕЯ" 144 || fail "no window told of its new density"
        sleep 0.5
        check "$main" 144 "dpi-96-to-144"
    elif [ "$dpi" != 96 ]; then
        xdotool key --window "$main" F1 # the Rules window, with its text box
        wait_window "Правила" >/dev/null && sleep 0.5 && shot "$OUT/dpi-$dpi-rules.png"
    fi
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null
done
echo PASS
