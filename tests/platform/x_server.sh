# Sourced by the tests that need a real X server: starts Xvfb at 1280x1024 on a free display,
# with the RandR modes 1024x768, 1280x768 and 1024x600 added to its output, which is made
# primary (or an Xorg with two monitors), and stops it (by its PID) however the script ends.
# Debian packages: xvfb, x11-xserver-utils (xrandr), x11-utils (xdpyinfo), xcvt (cvt); for two
# monitors xserver-xorg-core and xserver-xorg-video-dummy.

X_SERVER_PID=
X_SERVER_DIR=
WINDOW_MANAGER_PID=

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

stop_x_server() {
    if [[ -n "$WINDOW_MANAGER_PID" ]]; then
        kill "$WINDOW_MANAGER_PID" 2>/dev/null || true
        wait "$WINDOW_MANAGER_PID" 2>/dev/null || true
        WINDOW_MANAGER_PID=
    fi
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

# Waits for the server started as X_SERVER_PID to write its display number to
# $X_SERVER_DIR/display (-displayfd: it picks a free number itself, so parallel tests never
# race for one) and to answer; exports DISPLAY.
await_x_server() {
    local tries
    for ((tries = 0; tries < 100; ++tries)); do
        [[ -s "$X_SERVER_DIR/display" ]] && break
        kill -0 "$X_SERVER_PID" 2>/dev/null || fail "the X server did not start: $(tail -n 20 "$X_SERVER_DIR/log")"
        sleep 0.1
    done
    [[ -s "$X_SERVER_DIR/display" ]] || fail "the X server gave no display number"
    export DISPLAY=":$(head -n 1 "$X_SERVER_DIR/display")"
    unset WAYLAND_DISPLAY
    for ((tries = 0; tries < 100; ++tries)); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "the X server on $DISPLAY does not answer"
}

require_tools() {
    local tool
    for tool in xrandr cvt xdpyinfo; do
        command -v "$tool" >/dev/null ||
            fail "$tool is missing (Debian packages: x11-xserver-utils xcvt x11-utils)"
    done
}

start_x_server() {
    require_tools
    command -v Xvfb >/dev/null || fail "Xvfb is missing (Debian package: xvfb)"
    trap stop_x_server EXIT
    trap 'exit 2' INT TERM HUP
    X_SERVER_DIR=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp \
        3>"$X_SERVER_DIR/display" >"$X_SERVER_DIR/log" 2>&1 &
    X_SERVER_PID=$!
    await_x_server

    X_OUTPUT=$(xrandr --current | awk '$2 == "connected" { print $1; exit }')
    [[ -n "$X_OUTPUT" ]] || fail "the X server has no connected RandR output"
    export X_OUTPUT
    add_mode 1024 768
    add_mode 1280 768
    add_mode 1024 600
    xrandr --output "$X_OUTPUT" --primary || fail "xrandr --primary"
}

# openbox managing the X server's windows, stopped with the server.
# Debian packages: openbox, x11-utils (xprop).
start_openbox() {
    local tool tries
    for tool in openbox xprop; do
        command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages: openbox x11-utils)"
    done
    openbox --sm-disable >"$X_SERVER_DIR/openbox.log" 2>&1 &
    WINDOW_MANAGER_PID=$!
    for ((tries = 0; tries < 100; ++tries)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$WINDOW_MANAGER_PID" 2>/dev/null ||
            fail "openbox did not start: $(cat "$X_SERVER_DIR/openbox.log")"
        sleep 0.1
    done
    fail "openbox is not managing"
}

# Xvfb at 1280x1024 without the RandR extension.
start_x_server_without_randr() {
    command -v Xvfb >/dev/null || fail "Xvfb is missing (Debian package: xvfb)"
    command -v xdpyinfo >/dev/null || fail "xdpyinfo is missing (Debian package: x11-utils)"
    trap stop_x_server EXIT
    trap 'exit 2' INT TERM HUP
    X_SERVER_DIR=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp -extension RANDR \
        3>"$X_SERVER_DIR/display" >"$X_SERVER_DIR/log" 2>&1 &
    X_SERVER_PID=$!
    await_x_server
}

# Two monitors on one X screen, which Xvfb cannot give: Xorg with its dummy driver (run as
# root). DUMMY1 shows 1280x720 at the left, the primary DUMMY0 1280x1024 at its right.
# Exits with 77 (skipped) when that driver is not installed.
start_two_monitor_x_server() {
    require_tools
    if ! command -v Xorg >/dev/null || [[ ! -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]]; then
        echo "SKIP: Xorg's dummy driver is missing (Debian packages: xserver-xorg-core" \
            "xserver-xorg-video-dummy)"
        exit 77
    fi
    trap stop_x_server EXIT
    trap 'exit 2' INT TERM HUP
    X_SERVER_DIR=$(mktemp -d)
    cat >"$X_SERVER_DIR/xorg.conf" <<'CONF'
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 4096 2048
    EndSubSection
EndSection
CONF
    Xorg -displayfd 3 -config "$X_SERVER_DIR/xorg.conf" -logfile "$X_SERVER_DIR/log" \
        -noreset -nolisten tcp -sharevts -novtswitch 3>"$X_SERVER_DIR/display" >/dev/null 2>&1 &
    X_SERVER_PID=$!
    await_x_server
    xrandr --addmode DUMMY1 1280x720 || fail "xrandr --addmode DUMMY1"
    xrandr --output DUMMY1 --mode 1280x720 --pos 0x0 \
        --output DUMMY0 --primary --mode 1280x1024 --pos 1280x0 || fail "xrandr: two monitors"
}

# "WIDTHxHEIGHT+X+Y" of an output's picture as xrandr reports it (the dummy driver may call a
# lit output disconnected).
output_geometry() {
    xrandr --current | sed -n "s/^$1 \(dis\)\?connected \(primary \)\?\([0-9x+]*\) .*/\3/p"
}

# "WIDTHxHEIGHT" of the X screen as xrandr reports it.
screen_size() {
    xrandr --current | sed -n 's/^Screen 0:.* current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'
}

# "WIDTHxHEIGHT" of the primary output's picture as xrandr reports it.
primary_size() {
    xrandr --current | sed -n 's/^[^ ]* connected primary \([0-9]*x[0-9]*\)+.*/\1/p'
}
