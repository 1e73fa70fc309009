#!/usr/bin/env bash
# The real program's command line: --help lists only what this build takes, an option of
# another platform is refused with code 2, an argument outside ASCII is named as it was given,
# one with control characters named with them escaped; --help to a full disk fails with code 2.
# On Windows, with no stream to write to, the text shows in a message box.
# Usage: command-line.sh [wine] PROGRAM PLATFORM_OPTION
set -uo pipefail
source "$(dirname "$0")/lib.sh"
run=("${@:1:$#-1}")
option="${!#}" # an option the build must refuse: Qt's on Windows, an ignored one of Qt's on Linux
strip() { tr -d '\r'; } # Wine's C runtime writes text-mode line ends

help=$(timeout 60 "${run[@]}" --help | strip) || fail "--help: exit code $?"
[[ "$help" == "Usage: bukvareya"* ]] || fail "--help: $help"
grep -q -- "$option" <<<"$help" && fail "--help lists $option: $help"
LC_ALL=C grep -q '[^ -~]' <<<"$help" && fail "--help not in plain ASCII: $help"

for argument in "$option" слово; do
    err=$(timeout 60 "${run[@]}" "$argument" x 2>&1 >/dev/null | strip)
    code=${PIPESTATUS[0]}
    [ "$code" -eq 2 ] || fail "$argument: exit code $code"
    first=$(head -1 <<<"$err")
    case "$argument" in
    -*) [ "$first" = "bukvareya: unknown option '$argument'" ] || fail "$argument: $first" ;;
    *) [ "$first" = "bukvareya: unexpected argument '$argument'" ] || fail "$argument: $first" ;;
    esac
    sed -n 2p <<<"$err" | grep -q '^Usage: bukvareya' || fail "$argument: no usage after: $err"
done

# Control characters of an argument are shown escaped, never sent to the terminal.
err=$(timeout 60 "${run[@]}" $'\e[2J\e]0;x\a' 2>&1 >/dev/null | strip | head -1)
[ "$err" = "bukvareya: unexpected argument '\\x1b[2J\\x1b]0;x\\x07'" ] || fail "escapes: $err"

# A text that cannot be written is an error: code 2 and a line saying why.
err=$(timeout 60 "${run[@]}" --help 2>&1 >/dev/full | strip)
code=${PIPESTATUS[0]}
[ "$code" -eq 2 ] || fail "--help >/dev/full: exit code $code"
[ "$err" = "bukvareya: write error: No space left on device" ] || fail "--help >/dev/full: $err"

if [ "${run[0]}" = wine ]; then
    # Started as from Explorer or a shortcut, without streams: the error in a message box,
    # and code 2 once it is closed.
    wine start /wait /unix "$(realpath "${run[1]}")" слово &
    pid=$!
    box=""
    for _ in $(seq 100); do
        box=$(xdotool search --onlyvisible --name '^Букварея$' 2>/dev/null | head -1) && [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || { kill "$pid"; fail "no message box without streams"; }
    # Return once the box has the keyboard: sent to it before, the key is lost.
    for _ in $(seq 100); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$box" ] && break
        sleep 0.1
    done
    xdotool key Return
    wait "$pid"
    code=$?
    [ "$code" -eq 2 ] || fail "without streams: exit code $code"
fi
echo "PASS"
