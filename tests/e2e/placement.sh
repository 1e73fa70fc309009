# Sourced by info-windows.sh: every window's outer frame centred on the screen, and a user's
# resize of Rules kept through a move and a hide and show.

# outer ID: sets OL, OT, OW, OH to the window's outer frame, the window manager's included.
outer() {
    window_origin "$1"
    local left=0 right=0 top=0 bottom=0
    if managed "$1"; then
        IFS=', ' read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')"
    fi
    OL=$((WX - left)) OT=$((WY - top)) OW=$((WW + left + right)) OH=$((WH + top + bottom))
}

# kept_when_shown_again: Rules, closed and opened again, has the size $SIZED it was given.
kept_when_shown_again() {
    close_box "$RULES"
    menu "$MENU_HELP" 1 0.5 # Правила
    wait_window "Правила игры" >/dev/null || fail "Rules did not reopen after the resize"
    sleep 0.5
    window_origin "$RULES"
    [ "${WW}x$WH" = "$SIZED" ] || fail "Rules went from $SIZED to ${WW}x$WH when shown again"
}

# drag X Y DX DY: presses the left button at (X, Y) and moves by (DX, DY) in steps, as a
# hand does; Wine's sizing and moving follow each step.
drag() {
    xdotool mousemove "$1" "$2" sleep 0.3 mousedown 1 sleep 0.3
    for _ in 1 2 3 4 5 6; do
        xdotool mousemove_relative -- $(($3 / 6)) $(($4 / 6)) sleep 0.1
    done
    xdotool mouseup 1
    sleep 0.5
}

SCREEN_W=1024 SCREEN_H=768
centred() { # centred ID NAME
    outer "$1"
    local dx=$((2 * OL + OW - SCREEN_W)) dy=$((2 * OT + OH - SCREEN_H))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
        fail "$2 not centred: frame ${OW}x${OH} at $OL,$OT"
}
centred "$MAIN" "the main window"
centred "$RULES" "Rules"
menu "$MENU_HELP" 0 0.5 # О Программе, shown again where it was
ABOUT=$(wait_window "О программе БУКВАРЕЯ") || fail "About did not reopen"
sleep 0.3
centred "$ABOUT" "About"
# Moved by the user, closed and opened again: the same window, where it was left.
CENTRED="$OL,$OT"
if managed "$ABOUT"; then
    xdotool windowmove "$ABOUT" 60 50
    sleep 0.5
else
    window_origin "$ABOUT"
    drag $((WX + 100)) $((WY + 10)) -60 -36
fi
outer "$ABOUT"
MOVED="$OL,$OT"
[ "$MOVED" != "$CENTRED" ] || fail "About not moved from $CENTRED"
close_box "$ABOUT"
menu "$MENU_HELP" 0 0.5 # О Программе
AGAIN=$(wait_window "О программе БУКВАРЕЯ") || fail "About did not reopen after its move"
[ "$AGAIN" = "$ABOUT" ] || fail "About reopened as a new window"
sleep 0.3
outer "$ABOUT"
[ "$OL,$OT" = "$MOVED" ] || fail "About left at $MOVED came back at $OL,$OT"
close_box "$ABOUT"

if managed "$RULES"; then
    xdotool windowsize "$RULES" 500 400
    sleep 0.5
    window_origin "$RULES"
    SIZED="${WW}x$WH"
    [ "$SIZED" = 500x400 ] || fail "Rules not resized to 500x400: $SIZED"
    xdotool windowmove "$RULES" 40 40
    sleep 0.5
    window_origin "$RULES"
    [ "${WW}x$WH" = "$SIZED" ] || fail "Rules went from $SIZED to ${WW}x$WH when moved"
    kept_when_shown_again
    echo "Rules kept its size $SIZED through a move and a hide and show"
fi

# Under Wine, which draws the frame itself: a user drags the bottom right corner, then the
# title bar, then closes the window and opens it again.
if ! managed "$RULES"; then
    menu "$MENU_HELP" 1 0.5 # Правила, brought above the main window
    window_origin "$RULES"
    drag $((WX + WW - 2)) $((WY + WH - 2)) 60 48
    window_origin "$RULES"
    SIZED="${WW}x$WH"
    [ "$WW" -gt 390 ] && [ "$WH" -gt 310 ] || fail "Rules not resized by its corner: $SIZED"
    MOVED_X=$WX
    drag $((WX + 100)) $((WY + 10)) -60 -36
    window_origin "$RULES"
    [ "$WX" != "$MOVED_X" ] || fail "Rules not moved by its title bar"
    [ "${WW}x$WH" = "$SIZED" ] || fail "Rules went from $SIZED to ${WW}x$WH when moved"
    kept_when_shown_again
    shot "$OUT/rules-resized.png"
    close_box "$RULES"
    echo "Rules kept its size $SIZED through a move and a hide and show"
fi
