# The end-to-end scripts' library: a private X display with a window manager, mouse clicks,
# pixels read back from screenshots, and how a test fails or sees the program end.
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/xvfb.sh"

# fail MESSAGE: says why on the error stream, with a screenshot to $FAIL_SHOT where set, and
# ends the test.
fail() {
    echo "FAIL: $*" >&2
    [ -n "${FAIL_SHOT:-}" ] && [ -n "${DISPLAY:-}" ] && import -window root "$FAIL_SHOT" 2>/dev/null
    exit 1
}

# ended PID HOW [SECONDS]: the program is gone within SECONDS (5 unless given) of HOW, else
# killed and the test failed; sets CODE to its exit code.
ended() {
    local tenths=$((${3:-5} * 10))
    for _ in $(seq "$tenths"); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$1" 2>/dev/null && { kill -9 "$1"; fail "still running ${3:-5} s after $2"; }
    wait "$1" && CODE=0 || CODE=$?
}

# ended_with_zero PID HOW: the program is gone within five seconds of HOW, with exit code 0.
ended_with_zero() {
    ended "$1" "$2"
    [ "$CODE" -eq 0 ] || fail "exit code $CODE after $2"
}

# data NAME: the lines of tests/data/NAME.txt, the facts every kind of test shares, without
# its comments.
TEST_DATA="$(cd "$(dirname "${BASH_SOURCE[0]}")/../data" && pwd)"
data() { grep -v '^#' "$TEST_DATA/$1.txt"; }

SKY="166,202,240"

# no_fonts DIR: prints the path of a fontconfig file, written in DIR, that finds no fonts at all.
no_fonts() {
    cat >"$1/empty.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$1/fontconfig-cache</cachedir></fontconfig>
CONF
    echo "$1/empty.conf"
}

shot() { import -window root "$1"; }

# pixel FILE X Y: prints "R,G,B".
pixel() {
    convert "$1" -crop "1x1+$2+$3" +repage -depth 8 -format '%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)]' info:
}

is_black() {
    local r g b
    IFS=, read -r r g b <<<"$(pixel "$@")"
    [ "$r" -lt 60 ] && [ "$g" -lt 60 ] && [ "$b" -lt 60 ]
}

# crop FILE X Y W H OUT
crop() { convert "$1" -crop "$4x$5+$2+$3" +repage "$6"; }

# differing A B: how many pixels differ between two same-sized images.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

hex() { printf '0x%x' "$1"; }
managed() { xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -q "$(hex "$1")"; }
# stack_index ID: the window's place in the window manager's stacking order, bottom first.
stack_index() {
    xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep -n -x "$(hex "$1")" | cut -d: -f1
}
# close_box ID: clicks the close button at the top right of the window's frame: the window
# manager's, or the one the window draws itself.
close_box() {
    if managed "$1"; then
        local left right top
        IFS=', ' read -r left right top _ <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')"
        window_origin "$1"
        click_at $((WX + WW + right - 10)) $((WY - top / 2)) 0.5
    else
        window_origin "$1"
        click_at $((WX + WW - 12)) $((WY + 12)) 0.5
    fi
}

# wine_on DISPLAY [DPI]: Wine's server and desktop, whose work area and density the program
# reads when its server starts, started anew on that display at that density (96 unless
# given). A test that calls it calls it again at its end with the display it found. A Wine
# program must run on the display its server's explorer.exe serves: Wine acts on explorer's
# window ids, which on another display belong to someone else.
wine_on() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "${2:-96}" /f \
        </dev/null >/dev/null 2>&1 || true
    wineserver -k 2>/dev/null || true # none may be running
    wineserver -w || true
    DISPLAY="$1" wineserver -p </dev/null >/dev/null 2>&1
    DISPLAY="$1" wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

# own_display OUT [wine]: a display of the test's own in OUT (E2E_WM and E2E_SCREEN as for
# start_x), stopped at the test's end together with the program it started as APP_PID. With
# "wine", Wine's server and desktop move to it, and back to the display they served before.
own_display() {
    OUTER_DISPLAY=${DISPLAY:-}
    OWN_DISPLAY_WINE=${2:-}
    trap 'kill "${APP_PID:-}" 2>/dev/null || true; stop_x
        [ "$OWN_DISPLAY_WINE" != wine ] || wine_on "$OUTER_DISPLAY"' EXIT
    start_x "$1"
    [ "$OWN_DISPLAY_WINE" != wine ] || wine_on "$DISPLAY"
}
