#!/bin/bash
# The real program in a user's language, under a window manager (openbox) on an X server of its
# own, driven with real keys (xdotool): from the intro through the home window to the cylinder's
# page, a computation whose results are read back through the clipboard with that locale's
# separators, and a refused one whose message box is read back the same way, in that language.
# The message box is read as a screen reader reads it, over AT-SPI (read_over_atspi.py): Qt on
# Linux copies no message box text with Ctrl+C.
#   fresh_user.sh --dbus accessibility_on.sh \
#       languages_by_keys.sh PROGRAM CLOSE-WINDOW-TOOL LOCALE VOLUME AREA MESSAGE [ARGUMENT...]
# LOCALE is the session's (LC_ALL, LANGUAGE unset); VOLUME and AREA the cylinder's results for
# D 2, H 3 as that locale writes them; MESSAGE a part of the required-field message and its
# button in the language expected; the arguments are the program's (--lang).
# Debian packages: those of x_server.sh, openbox, xdotool, xclip, imagemagick, and those of
# accessibility_on.sh and read_over_atspi.py.
set -uo pipefail
program=$1 close_window=$2 locale=$3 volume=$4 area=$5 message=$6
shift 6
here=$(dirname "$0")
source "$here/x_server.sh"
source "$here/program_under_test.sh"
for tool in xdotool xclip import convert; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages: xdotool xclip imagemagick)"
done

start_program_on_x_server "$locale" "$@"

reach_solids_window
# The cylinder's page, next to the spherical cap's; its first input has the focus.
import -window root "$shots/first-page.miff" 2>/dev/null || fail "no screenshot"
xdotool key ctrl+Tab
eventually screen_differs_from "$shots/first-page.miff" || fail "ctrl+Tab showed no other page"
xdotool type --delay 50 2
xdotool key Return
xdotool type --delay 50 3
xdotool key Return Return # the Enter walk: to the computing button, then pressing it
# The program takes the clicks and keys that read the results back after those.
read -r left top < <(first_input_field "$shots")
[[ -n "$left" ]] || fail "no input field on the screen"
mapfile -t results < <(page_results "$left" "$top")
import -window root "$shots/computed.png" 2>/dev/null
[[ "${results[*]}" == "$volume $area" ]] ||
    fail "the cylinder's results read back: ${results[*]}, not $volume $area"
echo "$locale $*: Cilindro D 2, H 3: volume ${results[0]}, area ${results[1]}"

# Both inputs emptied, then the computing button: refused, with the required-field message.
xdotool mousemove $((left + 40)) $((top + 8)) click 1
xdotool key ctrl+a BackSpace Tab ctrl+a BackSpace Return Return
box=$(windows_titled Solidos) || exit 1
import -window root "$shots/refused.png" 2>/dev/null
shown=$(/usr/bin/python3 "$here/../forms/read_over_atspi.py" Solidos '*' label 2>&1;
    /usr/bin/python3 "$here/../forms/read_over_atspi.py" Solidos '*' 'push button' 2>&1)
grep -q "$message" <<<"$(tr '\r\n' '  ' <<<"$shown")" || fail "the message box says: $shown"
echo "refused: $(tr '\r\n' '  ' <<<"$shown" | tr -s ' ')"
xdotool windowactivate --sync "$box" 2>/dev/null
xdotool key Return

"$close_window" "$home"
program_ends || fail "the program ended with status $?"
echo "PASS"
