#!/usr/bin/env bash
# One round of the benchmark for one backend's pair, with the programs given: it must print
# that backend's whole table, with a start-up time for every program. The figures themselves
# are not judged here.
# Usage: smoke.sh linux LAUNCHER GAME REFERENCE EMPTY
#        smoke.sh wine LAUNCHER GAME.exe PEER.exe BARE.exe PROBE.exe   (BENCH_WINEPREFIX set)
#        smoke.sh page SITE PEER_PAGE
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
backend="$1"
shift
export BENCH_BUILD=0 BENCH_LINUX=0 BENCH_WINE=0 BENCH_PAGE=0
case "$backend" in
linux)
    export BENCH_LINUX=1 BENCH_LAUNCHER="$1" BENCH_GAME="$2" BENCH_REFERENCE="$3" BENCH_EMPTY="$4"
    ROWS=("exec → window mapped" "exec → first drawing" "CPU in the first 3 s" "RSS at 3 s"
        "idle CPU over" "pixels repainted by one wrong letter" "stripped binary")
    ;;
wine)
    export BENCH_WINE=1 BENCH_LAUNCHER="$1" BENCH_EXE="$2" BENCH_PEER="$3" BENCH_BARE="$4"
    export BENCH_PROBE="$5"
    ROWS=("exec → window mapped" "exec → first drawing" "CPU in the first 3 s"
        "working set at 3 s" "GDI objects at 3 s" "USER objects at 3 s" ".exe size")
    ;;
page)
    export BENCH_PAGE=1 BENCH_SITE="$1" BENCH_PAGE_PEER="$2"
    ROWS=("navigation → first paint" "navigation → main window shown"
        "navigation → drawn with its fonts" "JS heap + WebAssembly memory at 3 s" "workers"
        "plain: navigation → first input that has its effect" "plain: inputs lost"
        "1.6 Mbit/s, 150 ms: navigation → first input that has its effect"
        "1.6 Mbit/s, 150 ms: inputs lost")
    ;;
*)
    echo "usage: smoke.sh linux|wine|page ..." >&2
    exit 2
    ;;
esac
TABLE=$(bash "$ROOT/scripts/bench" --smoke)
echo "$TABLE"
for row in "${ROWS[@]}"; do
    grep -q "^| $row" <<<"$TABLE" || { echo "FAIL: no row '$row'" >&2; exit 1; }
done
# Each program showed its window and drew it.
if grep -E "^\| (exec|navigation) → " <<<"$TABLE" | cut -d'|' -f3-5 | grep -q —; then
    echo "FAIL: a program did not show or draw its window" >&2
    exit 1
fi
echo PASS
