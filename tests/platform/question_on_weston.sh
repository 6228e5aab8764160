#!/bin/bash
# The display resolution guard of the real program on a weston of its own whose screen is smaller
# than 1024x768 (see weston.sh), natively ("wayland") or through weston's Xwayland ("xwayland"):
# no mode can be switched there, so the question comes up (through Xwayland centred on the
# screen), Enter answers it, and the program ends with status 0, the display untouched.
# Usage: question_on_weston.sh wayland|xwayland PROGRAM
set -uo pipefail
way=$1 program=$2
source "$(dirname "$0")/weston.sh"
command -v xdotool >/dev/null || fail "xdotool is missing (Debian package: xdotool)"
width=1280 height=720

source "$(dirname "$0")/program_under_test.sh"

start_weston "$width" "$height" with-input
trap 'stop_program; stop_weston' EXIT
use_platform "$way"
log=$WESTON_DIR/program.log

# The question's window: its Wayland toplevel, or its mapped X window's geometry.
question() {
    if [[ "$way" == wayland ]]; then
        grep -o 'xdg_toplevel@[0-9]*\.set_title("Solidos")' "$log"
    else
        local window
        window=$(xdotool search --onlyvisible --name '^Solidos$' 2>/dev/null | head -n 1)
        [[ -n "$window" ]] && xwininfo -id "$window"
    fi
}

# Weston's window in its Xvfb takes the keys while the pointer is over it: the pointer goes there
# before the program starts, so that weston's seat has the keyboard when the question is mapped
# and activated.
DISPLAY=$INPUT_DISPLAY xdotool mousemove --sync $((width / 2)) $((height - 10))

before=$(xrandr --current)
: >"$log"
WAYLAND_DEBUG=$([[ "$way" == wayland ]] && echo 1 || echo 0) "$program" >"$log" 2>&1 &
program_pid=$!
for ((tries = 0; tries < 100; ++tries)); do
    [[ -n "$(question)" ]] && break
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(tail -n 20 "$log")"
    sleep 0.1
done
box=$(question)
[[ -n "$box" ]] || fail "no question came up"

# Through Xwayland the box is centred, where weston puts a window it was not told where to put
# at the top left.
if [[ "$way" == xwayland ]]; then
    placement=
    for ((tries = 0; tries < 30; ++tries)); do
        centred question && break
        sleep 0.1
    done
    centred question || fail "the question is not centred: $placement on ${width}x${height}"
fi

# Weston gives the keys to the question once it has activated it: Enter until the program ends.
for ((tries = 0; tries < 100; ++tries)); do
    ((tries % 10 == 0)) && DISPLAY=$INPUT_DISPLAY xdotool key Return
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end after Enter"
wait "$program_pid"
status=$?
program_pid=
((status == 0)) || fail "the program ended with status $status"
[[ "$(xrandr --current)" == "$before" ]] || fail "the display changed: $(xrandr --current | head -n 2)"
echo "PASS: $way, question at ${width}x${height}"
