#!/usr/bin/env bash
# Runs a test that reads the program through AT-SPI: on a private X display, in a private
# D-Bus session. Usage: atspi.sh OUTPUT_DIR SCRIPT.py ARGUMENTS...
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
source "$HERE/lib.sh"
OUT="$1"
SCRIPT="$2"
shift 2
mkdir -p "$OUT"
trap 'stop_x' EXIT
start_x "$OUT"
# Not exec'd: the shell stays to stop its X server when the test ends.
dbus-run-session -- /usr/bin/python3 "$HERE/$SCRIPT" "$@"
