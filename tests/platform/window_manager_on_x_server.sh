#!/bin/bash
# The real program under a real window manager (openbox) on an X server of its own, driven with
# xdotool as a user would: keypad Enter presses the intro window's "Avançar", Enter the home
# window's, and the home window's "Avançar" brings back a minimised solids window as it was
# left, active.
#   window_manager_on_x_server.sh PROGRAM
# Debian packages: those of x_server.sh, openbox, xdotool, x11-utils (xprop), imagemagick.
set -uo pipefail
program=$1
source "$(dirname "$0")/x_server.sh"
for tool in xdotool xprop import compare; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing (Debian packages: xdotool x11-utils imagemagick)"
done

source "$(dirname "$0")/program_under_test.sh"

start_x_server
trap 'stop_program; stop_x_server' EXIT
xrandr --output "$X_OUTPUT" --mode 1024x768 || fail "xrandr --mode 1024x768"
start_openbox
export QT_QPA_PLATFORM=xcb LC_ALL=pt_BR.UTF-8

"$program" >"$X_SERVER_DIR/program.log" 2>&1 &
program_pid=$!

intro=$(windows_titled Quorvane)
xdotool windowactivate --sync "$intro" || fail "cannot activate the intro window"
xdotool key KP_Enter
home=
for window in $(windows_titled Quorvane 2); do [[ "$window" != "$intro" ]] && home=$window; done
[[ -n "$home" ]] || fail "keypad Enter on the intro window's \"Avançar\" showed no home window"

eventually shown_and_active "$home" || fail "the home window is not active"
xdotool key Return
solids=$(windows_titled 'S.*lidos')
eventually shown_and_active "$solids" || fail "the solids window is not active"
# The cone page, with a text in its first input.
xdotool key ctrl+Tab ctrl+Tab
import -window "$solids" "$X_SERVER_DIR/first-page.png" || fail "no screenshot of the solids window"
xdotool type --delay 20 123456789
eventually screen_differs_from "$X_SERVER_DIR/first-page.png" "$solids" || fail "the text is not shown"
eventually drawn_still "$solids" "$X_SERVER_DIR/before.png" || fail "the solids window keeps changing"

xdotool windowminimize --sync "$solids" || fail "cannot minimise the solids window"
eventually hidden "$solids" || fail "the window manager did not minimise the solids window"
xdotool windowactivate --sync "$home" || fail "cannot activate the home window"
eventually shown_and_active "$home" || fail "the home window is not active"
xdotool key Return
eventually shown_and_active "$solids" ||
    fail "\"Avançar\" left the solids window minimised: $(xprop -id "$solids" _NET_WM_STATE)"
[[ "$(xdotool search --onlyvisible --name '^S.*lidos$')" == "$solids" ]] ||
    fail "the solids window was made anew"
# The same page with the same text, once drawn again: only the blinking text cursor (some 13
# pixels) and the drawing's anti-aliasing may differ, where an emptied field alone would change
# hundreds.
as_before() {
    import -window "$solids" "$X_SERVER_DIR/after.png" || fail "no screenshot of the solids window"
    changed=$(pixels_changed "$X_SERVER_DIR/before.png" "$X_SERVER_DIR/after.png")
    ((changed < 40))
}
eventually as_before || fail "the solids window changed: $changed pixels differ"

echo "PASS"
