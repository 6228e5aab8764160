# Sourced by the tests that need a real X server: starts Xvfb at 1280x1024 on a free display,
# with the RandR modes 1024x768, 1280x768 and 1024x600 added to its output, which is made
# primary, and stops it (by its PID) however the script ends.
# Debian packages: xvfb, x11-xserver-utils (xrandr), x11-utils (xdpyinfo), xcvt (cvt).

X_SERVER_PID=
X_SERVER_DIR=

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

stop_x_server() {
    if [[ -n "$X_SERVER_PID" ]]; then
        kill "$X_SERVER_PID" 2>/dev/null || true
        wait "$X_SERVER_PID" 2>/dev/null || true
        X_SERVER_PID=
    fi
    [[ -n "$X_SERVER_DIR" ]] && rm -rf "$X_SERVER_DIR"
    X_SERVER_DIR=
}

# Adds a mode named WIDTHxHEIGHT (with a trailing "i" when interlaced) from cvt's modeline.
add_mode() {
    local width=$1 height=$2 interlaced=${3:-} name="$1x$2"
    local modeline
    if [[ -n "$interlaced" ]]; then
        name+=i
        modeline=$(cvt -i "$width" "$height" 60 | sed -n 's/^Modeline "[^"]*" *//p')
    else
        modeline=$(cvt "$width" "$height" 60 | sed -n 's/^Modeline "[^"]*" *//p')
    fi
    # shellcheck disable=SC2086 # the modeline is a list of words
    xrandr --newmode "$name" $modeline || fail "xrandr --newmode $name"
    xrandr --addmode "$X_OUTPUT" "$name" || fail "xrandr --addmode $X_OUTPUT $name"
}

start_x_server() {
    local tool
    for tool in Xvfb xrandr cvt xdpyinfo; do
        command -v "$tool" >/dev/null ||
            fail "$tool is missing (Debian packages: xvfb x11-xserver-utils xcvt x11-utils)"
    done
    trap stop_x_server EXIT
    trap 'exit 2' INT TERM HUP
    X_SERVER_DIR=$(mktemp -d)
    # -displayfd: the server picks a free display number itself and writes it down when it
    # accepts connections, so parallel tests never race for one.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp \
        3>"$X_SERVER_DIR/display" >"$X_SERVER_DIR/log" 2>&1 &
    X_SERVER_PID=$!
    local tries
    for ((tries = 0; tries < 100; ++tries)); do
        [[ -s "$X_SERVER_DIR/display" ]] && break
        kill -0 "$X_SERVER_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$X_SERVER_DIR/log")"
        sleep 0.1
    done
    [[ -s "$X_SERVER_DIR/display" ]] || fail "Xvfb gave no display number"
    export DISPLAY=":$(head -n 1 "$X_SERVER_DIR/display")"
    unset WAYLAND_DISPLAY
    for ((tries = 0; tries < 100; ++tries)); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    xdpyinfo >/dev/null 2>&1 || fail "the X server on $DISPLAY does not answer"

    X_OUTPUT=$(xrandr --current | awk '$2 == "connected" { print $1; exit }')
    [[ -n "$X_OUTPUT" ]] || fail "the X server has no connected RandR output"
    export X_OUTPUT
    add_mode 1024 768
    add_mode 1280 768
    add_mode 1024 600
    xrandr --output "$X_OUTPUT" --primary || fail "xrandr --primary"
}

# "WIDTHxHEIGHT" of the X screen as xrandr reports it.
screen_size() {
    xrandr --current | sed -n 's/^Screen 0:.* current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'
}

# "WIDTHxHEIGHT" of the primary output's picture as xrandr reports it.
primary_size() {
    xrandr --current | sed -n 's/^[^ ]* connected primary \([0-9]*x[0-9]*\)+.*/\1/p'
}
