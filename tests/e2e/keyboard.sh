#!/usr/bin/env bash
# Keyboard play read through AT-SPI: a private X display and a private D-Bus session.
# Usage: keyboard.sh OUTPUT_DIR WORDTABLE_SOURCE PROGRAM
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
source "$HERE/lib.sh"
OUT="$1"
shift
mkdir -p "$OUT"
trap 'stop_x' EXIT
start_x "$OUT"
exec dbus-run-session -- /usr/bin/python3 "$HERE/keyboard.py" "$@"
