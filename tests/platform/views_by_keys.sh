#!/bin/bash
# The real program driven with real keys (xdotool) under a window manager on an X server of its
# own, in a session with a screen reader's bus: on the cone's page a computation, then the 3D view
# chosen by its mnemonic, turned with the arrows and set back with Home, and the net; what a
# screen reader reads of each view is read over AT-SPI (read_over_atspi.py) after each step.
#   fresh_user.sh --dbus accessibility_on.sh views_by_keys.sh PROGRAM CLOSE-WINDOW-TOOL
# Debian packages: those of languages_by_keys.sh.
set -uo pipefail
program=$1 close_window=$2
here=$(dirname "$0")
source "$here/x_server.sh"
source "$here/program_under_test.sh"
command -v xdotool >/dev/null || fail "xdotool is missing (Debian package: xdotool)"
read_view() {
    /usr/bin/python3 "$here/../forms/read_over_atspi.py" Solidos "$1" 2>&1 | tr '\n' ' '
}
expect_read() {
    local name=$1 part=$2 said
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        said=$(read_view "$name")
        grep -qF -- "$part" <<<"$said" && { echo "read: $said"; return 0; }
        sleep 0.3
    done
    fail "'$name' reads: $said; expected: $part"
}

start_program_on_x_server pt_BR.UTF-8

reach_solids_window
# The cone's page, two after the spherical cap's: D 6, H 4, computed by the Enter walk. Each
# change of page is waited for: the page shown puts the focus in its first input.
for page in 2 3; do
    import -window root "$shots/before-page-$page.miff" 2>/dev/null || fail "no screenshot"
    xdotool key ctrl+Tab
    eventually screen_differs_from "$shots/before-page-$page.miff" || fail "ctrl+Tab showed no page $page"
    eventually drawn_still "$solids" "$shots/page-$page.miff" || fail "page $page is not drawn"
done
xdotool type --delay 50 6
xdotool key Return
xdotool type --delay 50 4
xdotool key Return Return

# 3D by its mnemonic, then Tab to the view: seen from the front and above, then from the left
# after six steps of the right arrow, then from the front again after Home.
import -window root "$shots/computed.miff" 2>/dev/null || fail "no screenshot"
xdotool key alt+3
eventually screen_differs_from "$shots/computed.miff" || fail "alt+3 showed no 3D view"
xdotool key Tab
expect_read "Cone em 3D" "Cone de D 6,000, H 4,000, visto de frente e de cima."
import -window root "$shots/3d.png" 2>/dev/null
xdotool key Right Right Right Right Right Right
expect_read "Cone em 3D" "visto da esquerda e de cima."
xdotool key Home
expect_read "Cone em 3D" "visto de frente e de cima."

# The net by its mnemonic: every face with its area, then the sum.
xdotool key alt+p
expect_read "Planificação: Cone" "Base: círculo de diâmetro 6,000, área 28,274."
expect_read "Planificação: Cone" "ângulo de 216,000°, área 47,124. Soma das áreas: 75,398."
import -window root "$shots/net.png" 2>/dev/null

"$close_window" "$home"
program_ends || fail "the program ended with status $?"
echo "PASS"
