#!/bin/bash
# Where the intro window comes up through weston's Xwayland (see weston.sh): centred on the
# screen, in each of several starts, each on a weston of its own, where the intro window is the
# session's first X window (the case in which weston's headless Xwayland is slowest to show and
# place a window).
# Usage: intro_place_on_weston.sh WIDTH HEIGHT STARTS PROGRAM
set -uo pipefail
width=$1 height=$2 starts=$3 program=$4
source "$(dirname "$0")/weston.sh"
source "$(dirname "$0")/program_under_test.sh"

# The intro window's geometry as the X server has it, once it is mapped.
intro() {
    local window
    window=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Quorvane": ("Solidos" "Solidos").*/\1/p')
    [[ -n "$window" ]] && xwininfo -id "$window"
}

placements=()
for ((start = 1; start <= starts; ++start)); do
    start_weston "$width" "$height"
    trap 'stop_program; stop_weston' EXIT
    use_platform xwayland
    log=$WESTON_DIR/program.log
    "$program" >"$log" 2>&1 &
    program_pid=$!
    placement=
    for ((tries = 0; tries < 50; ++tries)); do
        centred intro && break
        kill -0 "$program_pid" 2>/dev/null || fail "start $start: the program ended: $(tail -n 20 "$log")"
        sleep 0.1
    done
    centred intro || fail "start $start: the intro window is not centred: ${placement:-not shown} on ${width}x${height}"
    placements+=("$placement")
    stop_program
    stop_weston
done
echo "PASS: the intro window centred in $starts starts at ${width}x${height}: ${placements[*]}"
