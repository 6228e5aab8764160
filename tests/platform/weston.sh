# Sourced by the tests that need a Wayland compositor: starts a weston of its own with Xwayland
# (its own 0700 runtime folder and socket name; Xwayland picks a free X display), and stops it by
# its PID however the script ends. Exports WAYLAND_DISPLAY, XDG_RUNTIME_DIR and the Xwayland
# DISPLAY. Headless weston has no keyboard or pointer: for input, weston runs in a window of an
# Xvfb of its own (INPUT_DISPLAY), where xdotool types into weston's clients.
# Debian packages: weston, xwayland, xvfb, x11-utils (xdpyinfo, xwininfo), x11-xserver-utils
# (xrandr).

WESTON_PID=
WESTON_DIR=
INPUT_X_SERVER_PID=

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

stop_weston() {
    local pid
    for pid in "$WESTON_PID" "$INPUT_X_SERVER_PID"; do
        [[ -n "$pid" ]] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    WESTON_PID= INPUT_X_SERVER_PID=
    [[ -n "$WESTON_DIR" ]] && rm -rf "$WESTON_DIR"
    WESTON_DIR=
}

# start_weston WIDTH HEIGHT [with-input]
start_weston() {
    local width=$1 height=$2 input=${3:-} tool tries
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
    local socket=solidos-test-$$ backend=headless-backend.so
    if [[ -n "$input" ]]; then
        command -v Xvfb >/dev/null || fail "Xvfb is missing (Debian package: xvfb)"
        Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp \
            3>"$WESTON_DIR/input-display" >"$WESTON_DIR/xvfb.log" 2>&1 &
        INPUT_X_SERVER_PID=$!
        for ((tries = 0; tries < 100; ++tries)); do
            [[ -s "$WESTON_DIR/input-display" ]] && break
            kill -0 "$INPUT_X_SERVER_PID" 2>/dev/null || fail "Xvfb did not start"
            sleep 0.1
        done
        export INPUT_DISPLAY=":$(head -n 1 "$WESTON_DIR/input-display")"
        backend=x11-backend.so
    fi
    DISPLAY=${INPUT_DISPLAY:-} XDG_RUNTIME_DIR=$WESTON_DIR weston --backend=$backend \
        --width="$width" --height="$height" --xwayland --socket="$socket" --idle-time=0 \
        --no-config >"$WESTON_DIR/log" 2>&1 &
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

# Runs the program natively ("wayland": Qt picks its Wayland platform by itself) or through
# weston's Xwayland ("xwayland").
use_platform() {
    case "$1" in
    wayland) unset QT_QPA_PLATFORM ;;
    xwayland) export QT_QPA_PLATFORM=xcb ;;
    *) fail "unknown way: $1" ;;
    esac
}

# Whether the window that the command $1 describes (xwininfo's output; nothing while it is not
# mapped) has its centre within a title bar's height of the centre of the $width x $height
# screen. Weston tells Xwayland where it put a window shortly after showing it, so the callers
# ask for a while. Sets `placement` to the window's size and place.
centred() {
    local box x y w h
    box=$("$1")
    field() { sed -n "s/^ *$1: *\([-0-9]*\)$/\1/p" <<<"$box"; }
    x=$(field 'Absolute upper-left X') y=$(field 'Absolute upper-left Y')
    w=$(field Width) h=$(field Height)
    [[ -n "$x" && -n "$y" && -n "$w" && -n "$h" ]] || return 1
    placement="${w}x${h} at $x,$y"
    local dx=$((x + w / 2 - width / 2)) dy=$((y + h / 2 - height / 2))
    ((dx * dx <= 40 * 40 && dy * dy <= 40 * 40))
}
