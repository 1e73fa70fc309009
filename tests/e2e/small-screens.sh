#!/usr/bin/env bash
# The main window on screens too small for it: its title bar's left end stays on the screen
# (the frame starts inside it), and where the frame fits it is wholly on the screen. At one
# logical pixel to the screen's the frame keeps its size on every screen (never cut to the
# screen, its menu bar on one line); at a higher scale on a screen it does not fit at that
# scale it takes the largest that fits: wholly on the screen, larger than at 1x and less than
# a few pixels short of the screen's height.
# Usage: small-screens.sh OUTPUT_DIR [wine] PROGRAM
# Each case is SCREEN or SCREEN:VARIABLE=VALUE, set for the program, SCREEN:XFT_DPI=N, the X
# resource Xft.dpi, or SCREEN:DPI=N, the density under Wine (E2E_CASES overrides the cases);
# the first case is at 1x on a screen the frame fits.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
OUT="$1"
shift
mkdir -p "$OUT"
# Under Wine the wineserver and its desktop follow the screen of each case (and its density,
# DPI=N), and go back to the display they served before, for the tests after.
OUTER_DISPLAY=${DISPLAY:-}
trap 'kill "${APP_PID:-}" 2>/dev/null || true; stop_x; [ "$1" != wine ] || wine_on "$OUTER_DISPLAY"' EXIT
read -r -a cases <<<"${E2E_CASES:-800x600 300x200 1366x768:QT_SCALE_FACTOR=2 1366x768:XFT_DPI=192}"
plain=""

for case in "${cases[@]}"; do
    screen=${case%%:*}
    setting=""
    [ "$case" != "$screen" ] && setting=${case#*:}
    E2E_SCREEN=$screen start_x "$OUT"
    dpi=96
    [[ "$setting" == DPI=* ]] && dpi=${setting#DPI=} setting=""
    if [[ "$setting" == XFT_DPI=* ]]; then
        echo "Xft.dpi: ${setting#XFT_DPI=}" | xrdb -merge
        dpi=${setting#XFT_DPI=} setting=""
    fi
    [[ "$setting" == QT_SCALE_FACTOR=* ]] && dpi=$((96 * ${setting#*=}))
    [ "$1" != wine ] || wine_on "$DISPLAY" "$dpi"
    env ${setting:+"$setting"} "$@" >"$OUT/app.log" 2>&1 &
    APP_PID=$!
    main=$(wait_window "Игра БУКВАРЕЯ") || fail "$case: the main window did not appear"
    sleep 1
    window_origin "$main"
    # The frame: the window manager's around the window, or the one Wine draws inside it.
    left=0 top=0 right=0 bottom=0
    if managed "$main"; then
        IFS=', ' read -r left right top bottom <<<"$(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //')"
    fi
    x=$((WX - left)) y=$((WY - top)) w=$((WW + left + right)) h=$((WH + top + bottom))
    n=$((${n:-0} + 1))
    shot "$OUT/$n-$screen.png"
    echo "$case: frame ${w}x${h} at $x,$y"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] || fail "$case: the frame starts at $x,$y, off the screen"
    sw=${screen%x*} sh=${screen#*x}
    if [ "$w" -le "$sw" ]; then
        [ $((x + w)) -le "$sw" ] || fail "$case: the frame reaches past the right edge"
    fi
    if [ "$h" -le "$sh" ]; then
        [ $((y + h)) -le "$sh" ] || fail "$case: the frame reaches past the bottom edge"
    fi
    if [ "$dpi" = 96 ]; then
        [ -n "$plain" ] || plain="${w}x$h"
        [ "${w}x$h" = "$plain" ] || fail "$case: the frame is ${w}x$h, at 1x on the first screen $plain"
    else
        # Larger than at 1x, which fits here: scaled down no further than it must be.
        [ $((w * h)) -gt $((${plain%x*} * ${plain#*x})) ] || fail "$case: the frame is no larger than at 1x"
        [ "$w" -le "$sw" ] && [ "$h" -le "$sh" ] || fail "$case: the frame does not fit the screen"
        [ "$h" -ge $((sh - 16)) ] || [ "$w" -ge $((sw - 16)) ] ||
            fail "$case: the frame ${w}x$h is smaller than the largest that fits $screen"
    fi
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null
    stop_x
    # shellcheck disable=SC2034 # read by stop_x, which the trap must not run on old ids
    WM_PID="" XVFB_PID=""
    sleep 0.2
done
echo PASS
