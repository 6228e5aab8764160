#!/bin/bash
# The display resolution guard of the real program on a headless weston (see weston.sh), where
# no mode can be switched, run natively ("wayland": Qt picks its Wayland platform by itself) or
# through weston's Xwayland ("xwayland"). On a screen that holds the windows: the display
# service says it cannot switch, no question comes up, the intro window is shown, the program
# keeps running with the display untouched, and ends with status 0 on SIGTERM.
# Usage: guard_on_weston.sh wayland|xwayland WIDTH HEIGHT PROGRAM DISPLAY-PROBE
set -uo pipefail
way=$1 width=$2 height=$3 program=$4 probe=$5
source "$(dirname "$0")/weston.sh"

source "$(dirname "$0")/program_under_test.sh"

start_weston "$width" "$height"
trap 'stop_program; stop_weston' EXIT
use_platform "$way"
log=$WESTON_DIR/program.log

# The program's top-level windows titled $1: Wayland toplevels from the protocol log, X windows
# (those with a class: Qt's hidden leader window has none) from Xwayland's window tree.
windows_titled() {
    if [[ "$way" == wayland ]]; then
        grep -o "xdg_toplevel@[0-9]*\.set_title(\"$1\")" "$log"
    else
        xwininfo -root -tree | grep -F "\"$1\": (\"Solidos\" \"Solidos\")"
    fi
}

service=$("$probe" 2>&1)
[[ "$service" == "fixed ${width}x${height}" ]] ||
    fail "the display service says \"$service\", not \"fixed ${width}x${height}\""

before=$(xrandr --current)
: >"$log"
WAYLAND_DEBUG=$([[ "$way" == wayland ]] && echo 1 || echo 0) "$program" >"$log" 2>&1 &
program_pid=$!
for ((tries = 0; tries < 100; ++tries)); do
    [[ -n "$(windows_titled Quorvane)" ]] && break
    [[ -z "$(windows_titled Solidos)" ]] || fail "a question came up: $(windows_titled Solidos)"
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(tail -n 20 "$log")"
    sleep 0.1
done
intro=$(windows_titled Quorvane)
[[ -n "$intro" ]] || fail "no intro window came up"
(($(grep -c . <<<"$intro") == 1)) || fail "more than one window titled Quorvane: $intro"
[[ "$way" == wayland || "$intro" == *" 691x581+"* ]] || fail "not the intro window: $intro"

sleep 3
kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(tail -n 20 "$log")"
[[ -z "$(windows_titled Solidos)" ]] || fail "a question came up: $(windows_titled Solidos)"
[[ "$(xrandr --current)" == "$before" ]] || fail "the display changed: $(xrandr --current | head -n 2)"

kill -TERM "$program_pid"
for ((tries = 0; tries < 100; ++tries)); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end on SIGTERM"
wait "$program_pid"
status=$?
program_pid=
((status == 0)) || fail "the program ended with status $status"
[[ "$(xrandr --current)" == "$before" ]] || fail "the display changed: $(xrandr --current | head -n 2)"
echo "PASS: $way at ${width}x${height}"
