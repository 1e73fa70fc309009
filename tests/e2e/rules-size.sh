#!/usr/bin/env bash
# The Rules window opens at its outer size, 342×273, and stays so. Without a window manager
# (E2E_WM=0, the default) nothing frames it, so its own size is its outer size, at once. Under
# one (E2E_WM=1) the client area is what is left inside the frame the manager draws: 342×273
# less the frame's edges, once the manager has said how wide they are.
# rules-size.sh OUT PROGRAM...
set -euo pipefail
source "$(dirname "$0")/lib.sh"

OUT="$1"
shift
mkdir -p "$OUT"
E2E_WM=${E2E_WM:-0} own_display "$OUT"
"$@" >"$OUT/app.log" 2>&1 &
APP_PID=$!
wait_window "Игра БУКВАРЕЯ" >/dev/null || fail "the main window did not appear"
sleep 0.5
xdotool key F1
RULES=$(wait_window "Правила игры") || fail "the Rules window did not appear"

# outer: sets OUTER to the window's size with the frame's edges, as "WxH".
outer() {
    local left=0 right=0 top=0 bottom=0
    if [ "${E2E_WM:-0}" = 1 ]; then
        IFS=', ' read -r left right top bottom <<<"$(xprop -id "$RULES" _NET_FRAME_EXTENTS |
            sed -n 's/.*= //p')"
        [ -n "$bottom" ] || return 1 # not framed yet
    fi
    window_origin "$RULES"
    OUTER="$((WW + left + right))x$((WH + top + bottom))"
}

if [ "${E2E_WM:-0}" = 1 ]; then
    # The manager frames the window after mapping it, and the program fits the client area
    # to the frame when it learns of it: within a few seconds, even on a busy machine.
    for _ in $(seq 50); do
        outer && [ "$OUTER" = 342x273 ] && break
        sleep 0.1
    done
fi
outer || fail "the Rules window was never framed"
[ "$OUTER" = 342x273 ] || fail "Rules first shown at $OUTER (client ${WW}x${WH}), not 342x273"
sleep 1 # and it stays so
outer
[ "$OUTER" = 342x273 ] || fail "Rules at $OUTER (client ${WW}x${WH}) a second later, not 342x273"
shot "$OUT/rules.png"
echo "Rules at 342x273, client ${WW}x${WH}"
