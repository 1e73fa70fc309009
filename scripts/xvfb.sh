# Sourced: a private X display for the scripts and the end-to-end tests, and the few calls
# that find and click a window on it.

# start_x DIR [NUMBER]: starts Xvfb on a free display, or on display NUMBER (and openbox, where
# installed, unless E2E_WM=0); exports DISPLAY. E2E_SCREEN=WxH: the screen's size, 1024x768
# unless given.
start_x() {
    local dir="$1"
    # The number Xvfb writes once it is ready, in a file of this start's own: one left by an
    # earlier start in the same folder would be read before Xvfb has written anything.
    rm -f "$dir/display"
    Xvfb ${2:+":$2"} -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768}x24" -nolisten tcp -noreset \
        3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 200); do
        [ -s "$dir/display" ] || ! kill -0 "$XVFB_PID" 2>/dev/null && break
        sleep 0.05
    done
    [ -s "$dir/display" ] || { echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2; return 1; }
    export DISPLAY=":$(cat "$dir/display")"
    if [ "${E2E_WM:-1}" = 1 ] && command -v openbox >/dev/null; then
        openbox --sm-disable >"$dir/openbox.log" 2>&1 &
        WM_PID=$!
        # Managing windows once it has said so on the root window.
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.05
        done
        sleep 0.5
    fi
}

stop_x() {
    [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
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
