# Sourced by game.sh: the About and Rules windows, opened by mouse from the help menu.

visible() { xwininfo -id "$1" | grep -q 'IsViewable'; }

menu "$MENU_HELP" 0 0.5 # О Программе
ABOUT=$(wait_window "О программе БУКВАРЕЯ") || fail "About did not open"
menu "$MENU_HELP" 0 0.5 # once more: the same window comes to the front
[ "$(xdotool search --onlyvisible --name 'О программе БУКВАРЕЯ' | wc -l)" -eq 1 ] || fail "two About windows"
shot "$OUT/about.png"
# Clicking into the main window activates it; About stays above it.
click_at $((CX + 20)) $((CY + 420)) 0.5
shot "$OUT/about-after-main-click.png"
if managed "$MAIN"; then
    [ "$(xdotool getactivewindow)" = "$MAIN" ] || fail "the main window did not become active"
    [ "$(stack_index "$ABOUT")" -gt "$(stack_index "$MAIN")" ] || fail "About fell below the main window"
    # Asked of the window manager as a state of the window, not by raising it once.
    xprop -id "$ABOUT" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "About is not kept above other windows"
fi
# Its lower part, below any title bar that changes colour with activation.
window_origin "$ABOUT"
crop "$OUT/about.png" $((WX + 5)) $((WY + WH - 110)) $((WW - 10)) 100 "$OUT/about-before.png"
crop "$OUT/about-after-main-click.png" $((WX + 5)) $((WY + WH - 110)) $((WW - 10)) 100 "$OUT/about-after.png"
[ "$(differing "$OUT/about-before.png" "$OUT/about-after.png")" -eq 0 ] || fail "About is covered after clicking the main window"

menu "$MENU_HELP" 1 0.5 # Правила
RULES=$(wait_window "Правила игры") || fail "Rules did not open"
sleep 0.3
if managed "$RULES"; then
    [ "$(xdotool getactivewindow)" = "$RULES" ] || fail "Rules did not get the focus"
fi
shot "$OUT/rules.png"

close_box "$ABOUT"
visible "$ABOUT" && fail "About still shown after its close box"
close_box "$RULES"
visible "$RULES" && fail "Rules still shown after its close box"
kill -0 "$APP_PID" || fail "closing the information windows ended the program"

menu "$MENU_HELP" 1 0.5 # Правила again: the same window
AGAIN=$(wait_window "Правила игры") || fail "Rules did not reopen"
[ "$AGAIN" = "$RULES" ] || fail "Rules reopened as a new window"
shot "$OUT/rules-again.png"
echo "About and Rules: opened, About above the main window, closed, reopened"
source "$HERE/placement.sh"
