#!/usr/bin/env bash
# With no fonts at all, the program says so once on the error stream and keeps running.
# Usage: no-fonts.sh OUTPUT_DIR PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"
OUT="$1"
mkdir -p "$OUT"
FONTCONFIG_FILE=$(no_fonts "$OUT") QT_QPA_PLATFORM=offscreen timeout 3 "$2" 2>"$OUT/stderr.txt"
code=$?
[ "$code" -eq 124 ] || fail "ended with code $code: $(cat "$OUT/stderr.txt")"
lines=$(grep -c 'bukvareya: no installed font' "$OUT/stderr.txt")
[ "$lines" -eq 1 ] || fail "told $lines times: $(cat "$OUT/stderr.txt")"
echo PASS
