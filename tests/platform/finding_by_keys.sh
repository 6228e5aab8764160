#!/bin/bash
# Finding a dimension in the real program, in a user's language, under a window manager
# (openbox) on an X server of its own, driven with real keys (xdotool): on the cylinder's page,
# the check box's mnemonic, then a can of one litre, 10 across, whose height and area are read
# back as a screen reader reads them, over AT-SPI (read_over_atspi.py), with whether they take
# input; a surface no height can give, whose message is read the same way; then the box off
# again, the dimension typed kept, and the page computing forwards as before, its results read
# back through the clipboard.
# While finding, the fields' key filter swallows Ctrl+C as it does in the inputs.
#   dbus-run-session -- accessibility_on.sh \
#       finding_by_keys.sh PROGRAM CLOSE-WINDOW-TOOL LOCALE KEY H-LABEL S-LABEL HEIGHT AREA \
#       MESSAGE VOLUME2 AREA2
# LOCALE is the session's (LC_ALL); KEY the box's mnemonic letter in that language; H-LABEL and
# S-LABEL the labels of the height and the area; HEIGHT the beginning of the height found and
# AREA the area, as the locale writes them; MESSAGE a part of the refusal; VOLUME2 and AREA2 the
# cylinder's results for D 2, H 3.
# Debian packages: those of languages_by_keys.sh.
set -uo pipefail
program=$1 close_window=$2 locale=$3 key=$4 height_label=$5 area_label=$6 height=$7 area=$8
message=$9 volume2=${10} area2=${11}
here=$(dirname "$0")
source "$here/x_server.sh"
source "$here/program_under_test.sh"
for tool in xdotool xclip import convert; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages: xdotool xclip imagemagick)"
done

start_program_on_x_server "$locale"

reach_solids_window
# Waits until what the keys $@ change has been drawn.
keys_drawn() {
    import -window root "$shots/before-keys.miff" 2>/dev/null || fail "no screenshot"
    xdotool key "$@"
    eventually screen_differs_from "$shots/before-keys.miff" || fail "$* changed nothing on the screen"
    eventually drawn_still "$solids" "$shots/after-keys.miff" || fail "$* is not drawn"
}
keys_drawn ctrl+Tab
read -r left top < <(first_input_field "$shots")
[[ -n "$left" ]] || fail "no input field on the screen"

# What a screen reader reads of the field labelled $1: "editable" or "read-only", a space, its
# text.
field_read() {
    /usr/bin/python3 "$here/../forms/read_over_atspi.py" Solidos "$1" text 2>&1 | sed -n '2p;3p' |
        paste -sd ' '
}

# Whether the area field reads as $1: "editable" or "read-only".
area_reads() { [[ "$(field_read "$area_label")" == "$1"* ]]; }

# The box on, then the Enter walk: D 10, H left empty, V 1000, S left empty, "Calcular".
xdotool key "alt+$key"
eventually area_reads editable || fail "alt+$key did not make the area take input"
xdotool type --delay 50 10
xdotool key Return Return
xdotool type --delay 50 1000
xdotool key Return Return Return
height_found() { [[ "$(field_read "$height_label")" == "editable $height"* ]]; }
eventually height_found
import -window root "$shots/found.png" 2>/dev/null
found=$(field_read "$height_label")
surface=$(field_read "$area_label")
[[ "$found" == "editable $height"* && "$surface" == "editable $area" ]] ||
    fail "the can's height and area read back: $found; $surface, not $height...; $area"
echo "$locale: Cilindro D 10, V 1000: H $found, S $surface"

# Empties the field whose top-left corner is ($1, $2) from the first input's, by the keys that
# the fields' filter lets through.
empty_field() {
    xdotool mousemove $((left + $1 + 40)) $((top + $2 + 8)) click 1
    xdotool key End shift+Home BackSpace
}

# D 2 and an area below its two bases: refused, naming the least area. Changing D empties the
# answer; the user empties the volume.
empty_field 0 0
xdotool type --delay 50 2
empty_field 0 58
empty_field 170 58
xdotool type --delay 50 6
xdotool key Return Return
box=$(windows_titled Solidos) || exit 1
import -window root "$shots/refused.png" 2>/dev/null
shown=$(/usr/bin/python3 "$here/../forms/read_over_atspi.py" Solidos '*' label 2>&1)
grep -q "$message" <<<"$(tr '\r\n' '  ' <<<"$shown")" || fail "the message box says: $shown"
echo "refused: $(tr '\r\n' '  ' <<<"$shown" | tr -s ' ')"
xdotool windowactivate --sync "$box" 2>/dev/null
xdotool key Return
xdotool windowactivate --sync "$solids" 2>/dev/null
eventually shown_and_active "$solids" || fail "the solids window is not active after the message"
[[ "$(field_read "$area_label")" == "editable 6" ]] || fail "the area typed was not kept"

# The box off: the page of before, computing forwards, with the dimension typed kept.
xdotool key "alt+$key"
eventually area_reads read-only || fail "alt+$key did not make the area read-only again"
kept=$(field_read "${height_label/H/D}")
[[ "$kept" == "editable 2" ]] || fail "D reads back: $kept, not the 2 typed"
xdotool mousemove $((left + 170 + 40)) $((top + 8)) click 1
xdotool type --delay 50 3
keys_drawn Return Return
import -window root "$shots/forwards.png" 2>/dev/null
mapfile -t results < <(page_results "$left" "$top")
[[ "${results[*]}" == "$volume2 $area2" ]] ||
    fail "the cylinder's results read back: ${results[*]}, not $volume2 $area2"
echo "box off: Cilindro D 2, H 3: volume ${results[0]}, area ${results[1]}"
read_only=$(field_read "$area_label")
[[ "$read_only" == "read-only $area2" ]] || fail "the area reads back: $read_only, not read-only $area2"

"$close_window" "$home"
program_ends || fail "the program ended with status $?"
echo "PASS"
