# Sourced by the scripts that run the real program: its PID; stop_program, which ends it (by
# that PID) if it is still running, for the scripts' exit traps; waiting for its windows
# (xdotool) and its end; and reading what it shows through the clipboard (xclip) and the
# screen (imagemagick).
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
