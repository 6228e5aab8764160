# Sourced by the tests that need a Wayland compositor: starts a headless weston of its own with
# Xwayland (its own 0700 runtime folder and socket name; Xwayland picks a free X display), and
# stops it by its PID however the script ends. Exports WAYLAND_DISPLAY, XDG_RUNTIME_DIR and
# the Xwayland DISPLAY. Debian packages: weston, xwayland, x11-utils (xdpyinfo, xwininfo),
# x11-xserver-utils (xrandr).

WESTON_PID=
WESTON_DIR=

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

stop_weston() {
    if [[ -n "$WESTON_PID" ]]; then
        kill "$WESTON_PID" 2>/dev/null || true
        wait "$WESTON_PID" 2>/dev/null || true
        WESTON_PID=
    fi
    [[ -n "$WESTON_DIR" ]] && rm -rf "$WESTON_DIR"
    WESTON_DIR=
}

# start_weston WIDTH HEIGHT
start_weston() {
    local width=$1 height=$2 tool tries
    for tool in weston Xwayland xdpyinfo xwininfo xrandr; do
        command -v "$tool" >/dev/null ||
            fail "$tool is missing (Debian packages: weston xwayland x11-utils x11-xserver-utils)"
    done
    trap stop_weston EXIT
    trap 'exit 2' INT TERM HUP
    WESTON_DIR=$(mktemp -d)
    chmod 700 "$WESTON_DIR"
    # Weston's Xwayland listens in the folder of every local X server, which only X servers create.
    [[ -d /tmp/.X11-unix ]] || mkdir -m 1777 /tmp/.X11-unix
    local socket=solidos-test-$$
    XDG_RUNTIME_DIR=$WESTON_DIR weston --backend=headless-backend.so --width="$width" \
        --height="$height" --xwayland --socket="$socket" --idle-time=0 --no-config \
        >"$WESTON_DIR/log" 2>&1 &
    WESTON_PID=$!
    local display=
    for ((tries = 0; tries < 100; ++tries)); do
        display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WESTON_DIR/log" | head -n 1)
        [[ -n "$display" && -S "$WESTON_DIR/$socket" ]] && break
        kill -0 "$WESTON_PID" 2>/dev/null || fail "weston did not start: $(tail -n 20 "$WESTON_DIR/log")"
        sleep 0.1
    done
    [[ -n "$display" ]] || fail "weston started no Xwayland: $(tail -n 20 "$WESTON_DIR/log")"
    export XDG_RUNTIME_DIR=$WESTON_DIR WAYLAND_DISPLAY=$socket DISPLAY=$display
    # Xwayland starts when its first client comes.
    for ((tries = 0; tries < 100; ++tries)); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "Xwayland on $DISPLAY does not answer: $(tail -n 20 "$WESTON_DIR/log")"
}
