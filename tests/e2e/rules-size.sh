#!/usr/bin/env bash
# Without a window manager the Rules window opens at its size, 342×273, at once: nothing
# frames it, so its outer size is its own. rules-size.sh OUT PROGRAM...
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
source "$HERE/lib.sh"

OUT="$1"
shift
mkdir -p "$OUT"
E2E_WM=0 own_display "$OUT"
"$@" >"$OUT/app.log" 2>&1 &
APP_PID=$!
wait_window "Игра БУКВАРЕЯ" >/dev/null || fail "the main window did not appear"
sleep 0.5
xdotool key F1
RULES=$(wait_window "Правила игры") || fail "the Rules window did not appear"
window_origin "$RULES"
[ "${WW}x${WH}" = 342x273 ] || fail "Rules first shown at ${WW}x${WH}, not 342x273"
sleep 1 # and it stays so
window_origin "$RULES"
[ "${WW}x${WH}" = 342x273 ] || fail "Rules at ${WW}x${WH} a second after showing, not 342x273"
shot "$OUT/rules.png"
echo "Rules at 342x273 without a window manager"
