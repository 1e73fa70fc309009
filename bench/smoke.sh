#!/usr/bin/env bash
# One round of the benchmark with the programs given: it must print its whole table, with
# a start-up time for each program. The figures themselves are not judged here.
# Usage: smoke.sh GAME REFERENCE EMPTY LAUNCHER
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
TABLE=$(BENCH_BUILD=0 BENCH_WINE=0 BENCH_GAME="$1" BENCH_REFERENCE="$2" BENCH_EMPTY="$3" \
    BENCH_LAUNCHER="$4" bash "$ROOT/scripts/bench" --smoke)
echo "$TABLE"
for row in "exec → window mapped" "exec → first drawing" "CPU in the first 3 s" "RSS at 3 s" \
    "idle CPU over" "pixels repainted by one wrong letter" "stripped binary"; do
    grep -q "^| $row" <<<"$TABLE" || { echo "FAIL: no row '$row'" >&2; exit 1; }
done
# Each program showed its window and drew it.
if grep "^| exec → first drawing" <<<"$TABLE" | cut -d'|' -f3-5 | grep -q —; then
    echo "FAIL: a program did not draw its window" >&2
    exit 1
fi
echo PASS
