#!/usr/bin/env bash
# The menu bar with a large system font, read through AT-SPI in a private D-Bus session.
# Usage: menubar.sh OUTPUT_DIR PROGRAM
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
source "$HERE/lib.sh"
OUT="$1"
shift
mkdir -p "$OUT"
trap 'stop_x' EXIT
start_x "$OUT"
exec dbus-run-session -- /usr/bin/python3 "$HERE/menubar.py" "$@"
