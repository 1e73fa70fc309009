#!/usr/bin/env bash
# Started with its standard streams closed (stderr alone, then all three), and with no fonts,
# so that it has a warning to write at once: the window shows and the program answers Ctrl+Q.
# A stream left closed would be taken by the X connection, the warning written into it.
# Usage: closed-streams.sh OUTPUT_DIR PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"
OUT="$1"
mkdir -p "$OUT"
FONTCONFIG_FILE=$(no_fonts "$OUT")
export FONTCONFIG_FILE
own_display "$OUT"
for closed in 2 012; do
    case "$closed" in
    2) "$2" 2>&- >/dev/null & ;;
    012) "$2" <&- >&- 2>&- & ;;
    esac
    APP_PID=$!
    window=$(wait_window "БУКВАРЕЯ") || fail "closed $closed: the main window did not appear"
    xdotool windowfocus --sync "$window" key ctrl+q
    ended_with_zero "$APP_PID" "Ctrl+Q with $closed closed"
    APP_PID=
done
echo PASS
