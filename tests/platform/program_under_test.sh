# Sourced by the scripts that run the real program: its PID; stop_program, which ends it (by
# that PID) if it is still running, for the scripts' exit traps; waiting for its windows
# (xdotool, xprop), for what it draws and for its end; and reading what it shows through the
# clipboard (xclip) and the screen (imagemagick).
program_pid=
stop_program() {
    if [[ -n "$program_pid" ]] && kill -0 "$program_pid" 2>/dev/null; then
        kill -KILL "$program_pid" 2>/dev/null
        wait "$program_pid" 2>/dev/null
    fi
    program_pid=
}

# The visible windows whose whole title matches $1 (a regular expression), waited for until
# there are ${2:-1} of them, for up to twenty seconds.
windows_titled() {
    local title=$1 count=${2:-1} tries found
    for ((tries = 0; tries < 200; ++tries)); do
        found=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null)
        if (($(grep -c . <<<"$found") >= count)); then
            echo "$found"
            return 0
        fi
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended while waiting for \"$title\""
        sleep 0.1
    done
    fail "no window \"$title\" came up"
}

# Waits up to ten seconds for the command to succeed.
eventually() {
    local tries
    for ((tries = 0; tries < 100; ++tries)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

hidden() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
shown_and_active() { ! hidden "$1" && [[ "$(xdotool getactivewindow)" == "$1" ]]; }

# The number of pixels in which two pictures differ beyond anti-aliasing.
pixels_changed() {
    local changed
    changed=$(compare -metric AE -fuzz 25% "$1" "$2" null: 2>&1)
    echo "${changed%% *}"
}

# Whether the screen, or the window $2, differs from the screenshot $1 by more than a blinking
# text cursor: what the last keys changed has been drawn.
screen_differs_from() {
    import -window "${2:-root}" "$1.now.miff" 2>/dev/null || return 1
    (($(pixels_changed "$1" "$1.now.miff") > 100))
}

# Whether the window $1 looks the same in two screenshots a tenth of a second apart, written to
# $2, but for a blinking text cursor: it has drawn what it was given.
drawn_still() {
    import -window "$1" "$2.earlier.miff" 2>/dev/null || return 1
    sleep 0.1
    import -window "$1" "$2" 2>/dev/null || return 1
    (($(pixels_changed "$2.earlier.miff" "$2") < 40))
}

# An X server of its own at 1024 × 768 under openbox, both stopped at the end, and $program on it
# in the locale $1 with the arguments that follow; sets shots (the server's folder) and
# program_pid.
start_program_on_x_server() {
    local locale=$1
    shift
    start_x_server
    trap 'stop_program; stop_x_server' EXIT
    xrandr --output "$X_OUTPUT" --mode 1024x768 || fail "xrandr --mode 1024x768"
    start_openbox
    shots=$X_SERVER_DIR
    env -u LANGUAGE QT_QPA_PLATFORM=xcb LC_ALL="$locale" "$program" "$@" >"$shots/program.log" 2>&1 &
    program_pid=$!
}

# From the intro window, by Enter on it and on the home window, to the solids window, shown and
# active; sets intro, home and solids to their window ids.
reach_solids_window() {
    intro=$(windows_titled Quorvane) || exit 1
    xdotool windowactivate --sync "$intro" || fail "cannot activate the intro window"
    xdotool key KP_Enter
    home=
    for window in $(windows_titled Quorvane 2); do [[ "$window" != "$intro" ]] && home=$window; done
    [[ -n "$home" ]] || fail "no home window"
    xdotool windowactivate --sync "$home" || fail "cannot activate the home window"
    eventually shown_and_active "$home" || fail "the home window is not active"
    xdotool key Return
    solids=$(windows_titled 'S.*lidos') || exit 1
    xdotool windowactivate --sync "$solids" || fail "cannot activate the solids window"
    eventually shown_and_active "$solids" || fail "the solids window is not active"
}

# The program's exit status, once it has ended on its own within ten seconds.
program_ends() {
    local tries
    for ((tries = 0; tries < 100; ++tries)); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            wait "$program_pid"
            local status=$?
            program_pid=
            return "$status"
        fi
        sleep 0.1
    done
    fail "the program did not end"
}

# The text Ctrl+C put on the clipboard, waited for up to five seconds.
copied() {
    local tries text
    for ((tries = 0; tries < 50; ++tries)); do
        text=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r')
        [[ -n "$text" ]] && { printf '%s' "$text"; return 0; }
        sleep 0.1
    done
    return 1
}

clear_clipboard() { printf '' | xclip -selection clipboard; }

# The top-left corner, on the screen, of the first cream input field (the fields one types in).
# $1: a folder for the screenshot it takes.
first_input_field() {
    import -window root "$1/locate.miff" 2>/dev/null || fail "no screenshot"
    convert "$1/locate.miff" txt:- | grep -m 1 'srgb(255,251,240)' | sed 's/^\([0-9]*\),\([0-9]*\):.*/\1 \2/'
    rm -f "$1/locate.miff"
}

# The two results of a page whose first input field's top-left corner is at ($1, $2), read back
# through the clipboard, volume then area, one a line: they sit one row (58 pixels) below the
# first inputs, the area 170 pixels right of the volume.
page_results() {
    local left=$1 top=$2 column
    for column in 0 170; do
        clear_clipboard
        xdotool mousemove $((left + column + 60)) $((top + 58 + 8)) click 1
        xdotool key ctrl+a ctrl+c
        copied
        echo
    done
}
