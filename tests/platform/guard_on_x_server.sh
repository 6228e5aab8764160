#!/bin/bash
# The display resolution guard of the real program on a real X server (see x_server.sh),
# driven with xdotool as a user would, one way through per run:
#   close-home    "&Yes" (after Esc, which does nothing), then the home window is closed
#   close-intro   "&Yes", then the intro window is closed
#   dismissed     the question is closed without an answer
#   missing-mode  "&Yes", but the output has no 1024x768 mode
#   fits          the screen is 1280x768 already: no question
#   signal-TERM, signal-INT, signal-HUP   "&Yes", then the signal
#   signal-home   "&Yes", "Avançar", then SIGTERM while the home window is up
#   question-TERM, question-INT, question-HUP   the signal while the question is up
#   solids-close, solids-TERM   "&Yes", "Avançar", the home window's "Avançar", then, with the
#                 solids window up, the home window is closed or SIGTERM is sent
#   two-monitors  "&Yes" on an X screen of two monitors, then the intro window is closed:
#                 only the primary monitor changes, and the other keeps its place
# Usage: guard_on_x_server.sh WAY PROGRAM CLOSE-WINDOW-TOOL
set -uo pipefail
way=$1 program=$2 close_window=$3
source "$(dirname "$0")/x_server.sh"
command -v xdotool >/dev/null || fail "xdotool is missing (Debian package: xdotool)"

source "$(dirname "$0")/program_under_test.sh"

if [[ "$way" == two-monitors ]]; then
    start_two_monitor_x_server
else
    start_x_server
fi
trap 'stop_program; stop_x_server' EXIT
export QT_QPA_PLATFORM=xcb

expect_size() {
    [[ "$(screen_size)" == "$1" && "$(primary_size)" == "$1" ]] ||
        fail "expected the display at $1, xrandr says: $(xrandr --current | head -n 2)"
}

expect_untouched() {
    [[ "$(xrandr --current)" == "$before" ]] ||
        fail "the display changed: $(xrandr --current | head -n 2)"
}

# The intro window: the one of the program's windows titled "Quorvane" that is 691 wide.
intro_window() {
    local window
    for window in $(windows_titled Quorvane); do
        [[ "$(xdotool getwindowgeometry "$window")" == *"Geometry: 691x"* ]] && echo "$window"
    done
}

question() {
    local box
    box=$(windows_titled Solidos)
    xdotool windowfocus --sync "$box" || fail "cannot focus the question"
    echo "$box"
}

answer_yes() {
    xdotool key Return
    windows_titled Quorvane >/dev/null
    [[ "$way" == two-monitors ]] || expect_size 1024x768
}

# "Avançar" on the intro window: the loading animation, then the home window, whose id it prints.
open_home() {
    local intro window home=""
    intro=$(intro_window)
    xdotool windowfocus --sync "$intro" || fail "cannot focus the intro window"
    xdotool key space
    for window in $(windows_titled Quorvane 2); do [[ "$window" != "$intro" ]] && home=$window; done
    [[ -n "$home" ]] || fail "no home window"
    echo "$home"
}

expect_monitors() {
    [[ "$(output_geometry DUMMY0)" == "$1" && "$(output_geometry DUMMY1)" == "$2" &&
        "$(screen_size)" == "$3" ]] ||
        fail "expected DUMMY0 at $1, DUMMY1 at $2 on a screen of $3; xrandr says:
$(xrandr --current | grep -E '^Screen|^DUMMY[01] ')"
}

run_program() {
    "$program" &
    program_pid=$!
}

case "$way" in
fits | close-home | close-intro | dismissed | signal-* | question-* | solids-* | two-monitors) ;;
missing-mode) xrandr --delmode "$X_OUTPUT" 1024x768 || fail "xrandr --delmode" ;;
*) fail "unknown way: $way" ;;
esac
[[ "$way" == fits ]] && { xrandr --output "$X_OUTPUT" --mode 1280x768 || fail "xrandr --mode"; }
before=$(xrandr --current)
start_size=$(primary_size)
run_program

case "$way" in
fits)
    intro=$(intro_window)
    [[ -n "$intro" ]] || fail "no intro window"
    [[ -z "$(xdotool search --onlyvisible --name '^Solidos$')" ]] || fail "a question came up"
    expect_untouched
    "$close_window" "$intro"
    program_ends || fail "the program ended with status $?"
    expect_untouched
    ;;
close-home)
    box=$(question)
    xdotool key Escape
    sleep 0.5
    xdotool search --onlyvisible --name '^Solidos$' | grep -qx "$box" || fail "Esc answered the question"
    expect_untouched
    answer_yes
    "$close_window" "$(open_home)"
    program_ends || fail "the program ended with status $?"
    expect_size "$start_size"
    ;;
close-intro)
    question >/dev/null
    answer_yes
    "$close_window" "$(intro_window)"
    program_ends || fail "the program ended with status $?"
    expect_size "$start_size"
    ;;
dismissed)
    box=$(question)
    "$close_window" "$box"
    program_ends || fail "the program ended with status $?"
    expect_untouched
    ;;
missing-mode)
    question >/dev/null
    xdotool key Return
    program_ends || fail "the program ended with status $?"
    expect_untouched
    ;;
signal-home)
    question >/dev/null
    answer_yes
    open_home >/dev/null
    kill -s TERM "$program_pid"
    program_ends || fail "the program ended with status $?"
    expect_size "$start_size"
    ;;
solids-*)
    question >/dev/null
    answer_yes
    home=$(open_home)
    xdotool windowfocus --sync "$home" || fail "cannot focus the home window"
    xdotool key Return
    windows_titled Sólidos >/dev/null
    if [[ "$way" == solids-close ]]; then
        "$close_window" "$home"
    else
        kill -s "${way#solids-}" "$program_pid"
    fi
    program_ends || fail "the program ended with status $?"
    expect_size "$start_size"
    ;;
question-*)
    question >/dev/null
    kill -s "${way#question-}" "$program_pid"
    program_ends || fail "the program ended with status $?"
    expect_untouched
    ;;
signal-*)
    question >/dev/null
    answer_yes
    kill -s "${way#signal-}" "$program_pid"
    program_ends || fail "the program ended with status $?"
    expect_size "$start_size"
    ;;
two-monitors)
    box=$(question)
    # Centred on the primary monitor.
    eval "$(xdotool getwindowgeometry --shell "$box")"
    ((X + WIDTH / 2 - 1920 <= 1 && 1920 - X - WIDTH / 2 <= 1)) ||
        fail "the question is not centred on the primary monitor: $X+$WIDTH"
    answer_yes
    expect_monitors 1024x768+1280+0 1280x720+0+0 2304x768
    "$close_window" "$(intro_window)"
    program_ends || fail "the program ended with status $?"
    expect_monitors 1280x1024+1280+0 1280x720+0+0 2560x1024
    ;;
esac
echo "PASS: $way"
