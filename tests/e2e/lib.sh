# Helpers for driving a real window program under Xvfb: a private X display with a window
# manager, mouse clicks, and pixels read back from screenshots.

SKY="166,202,240"

# start_x DIR: starts Xvfb on a free display (and openbox, where installed); exports DISPLAY.
# E2E_SCREEN=WxH: the screen's size, 1024x768 unless given.
start_x() {
    local dir="$1"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768}x24" -nolisten tcp -noreset 3>"$dir/display" \
        >"$dir/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(cat "$dir/display")"
    if [ "${E2E_WM:-1}" = 1 ] && command -v openbox >/dev/null; then
        openbox --sm-disable >"$dir/openbox.log" 2>&1 &
        WM_PID=$!
        sleep 0.5
    fi
}

stop_x() {
    [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
}

fail() {
    echo "FAIL: $*" >&2
    [ -n "${OUT:-}" ] && import -window root "$OUT/failure.png" 2>/dev/null
    exit 1
}

# wait_window NAME: prints the id of the first mapped window whose title contains NAME.
wait_window() {
    for _ in $(seq 100); do
        local id
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# window_origin ID: sets WX, WY, WW, WH to the window's inner position and size.
window_origin() {
    local info
    info=$(xwininfo -id "$1")
    WX=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    WY=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    WW=$(awk '/Width:/ {print $2}' <<<"$info")
    WH=$(awk '/Height:/ {print $2}' <<<"$info")
}

click_at() {
    xdotool mousemove "$1" "$2" click 1
    sleep "${3:-0.3}"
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
# given). A test that calls it calls it again at its end with the display it found.
wine_on() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "${2:-96}" /f \
        </dev/null >/dev/null 2>&1
    wineserver -k 2>/dev/null
    wineserver -w
    DISPLAY="$1" wineserver -p </dev/null >/dev/null 2>&1
    DISPLAY="$1" wine cmd /c exit </dev/null >/dev/null 2>&1
}
