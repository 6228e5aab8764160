# Sourced by the installer tests under Wine (installed_under_wine.sh, msi_under_wine.sh): the
# installed program, once started, driven with real keys (xdotool) on the X server: the
# resolution question answered "&Yes" and the display switched to 1024x768, the intro, the home
# window, the solids window, a cylinder of D 2 and H 3 computed (its results read back through
# the clipboard) and seen in 3D and as a net, a computation refused for an empty field (the message read back the same way);
# closed, with the display's mode put back.
# Needs tests/platform/x_server.sh and program_under_test.sh sourced, program_pid set, and
# $shots, the folder of the screenshots. Debian packages: xdotool, xclip, imagemagick.
for tool in xdotool xclip convert; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages: xdotool xclip imagemagick)"
done

shot() { import -window root "$shots/$1.png" 2>/dev/null || true; }

# blue_pixels PICTURE LEFT TOP WIDTH HEIGHT: how many pixels of that rectangle are blue, as the
# 3D view shades the solid and the net fills its faces.
blue_pixels() {
    convert "$1" -crop "$4x$5+$2+$3" +repage txt:- |
        awk -F'[(,)]' 'NR > 1 && $5 >= $3 + 25 && $5 >= $4 + 10 { ++blue } END { print blue + 0 }'
}

# Makes a window the active one as a user does, with a click in it: 60 pixels down its middle,
# below the title bar and the menu or tool bar, on the heading, which does nothing when clicked.
# Wine, as Windows, activates the window clicked; focusing the X window alone leaves Windows'
# active window as it was (under the old 2 s waits for a window manager, the program had made
# the new window active by then), and a click on the title bar starts a move that Return ends.
click_inside() {
    local x y width
    read -r x y width < <(xdotool getwindowgeometry --shell "$1" |
        awk -F= '$1 == "X" || $1 == "Y" || $1 == "WIDTH" { printf "%s ", $2 }')
    [[ -n "$width" ]] || fail "no geometry for the window $1"
    xdotool mousemove $((x + width / 2)) $((y + 60)) click 1
    sleep 0.3
}

# drive_installed_program CLOSE-WINDOW-TOOL END-CHECK
# CLOSE-WINDOW-TOOL asks a window to close as its title bar's close button does
# (tests/platform/close_window of the Linux build); END-CHECK is the command that waits for the
# program's end and fails when it did not end well.
drive_installed_program() {
    local close_window=$1 end_check=$2 start_size tries wait box intro home windows window solids
    local left top results message
    start_size=$(primary_size)
    # Wine takes a while to start a program the first time.
    for ((tries = 0; tries < 600; ++tries)); do
        [[ -n "$(xdotool search --onlyvisible --name '^Solidos$' 2>/dev/null)" ]] && break
        sleep 0.1
    done
    shot question
    box=$(windows_titled Solidos) || exit 1
    xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
    xdotool key Return
    intro=$(windows_titled Quorvane) || exit 1
    [[ "$(primary_size)" == 1024x768 ]] || fail "the display was not switched to 1024x768: $(primary_size)"
    echo "question answered: the display at 1024x768"
    shot intro
    xdotool windowfocus --sync "$intro"
    xdotool key space
    home=""
    windows=$(windows_titled Quorvane 2) || exit 1
    for window in $windows; do [[ "$window" != "$intro" ]] && home=$window; done
    [[ -n "$home" ]] || fail "no home window"
    eventually drawn_still "$home" "$shots/home.miff" || fail "the home window is not drawn"
    shot home
    # Without the waits for a window manager, Wine at times makes the home window the active
    # one only after the first click and key have come: Return is pressed again, after another
    # click, when the solids window is not up within 2 s.
    for ((tries = 0; tries < 3; ++tries)); do
        click_inside "$home"
        xdotool key Return
        for ((wait = 0; wait < 20; ++wait)); do
            [[ -n "$(xdotool search --onlyvisible --name '^Sólidos$' 2>/dev/null)" ]] && break 2
            sleep 0.1
        done
        echo "Return on the home window: no solids window yet"
    done
    solids=$(windows_titled Sólidos) || exit 1
    eventually drawn_still "$solids" "$shots/solids.miff" || fail "the solids window is not drawn"
    click_inside "$solids"
    # The cylinder's page, next to the spherical cap's.
    import -window root "$shots/cap.miff" 2>/dev/null || fail "no screenshot"
    xdotool key ctrl+Tab
    eventually screen_differs_from "$shots/cap.miff" || fail "ctrl+Tab showed no other page"
    eventually drawn_still "$solids" "$shots/cylinder.miff" || fail "the cylinder's page is not drawn"
    read -r left top < <(first_input_field "$shots")
    [[ -n "$left" ]] || fail "no input field on the screen"
    xdotool mousemove $((left + 40)) $((top + 8)) click 1
    xdotool type --delay 50 2
    xdotool key Tab
    xdotool type --delay 50 3
    import -window root "$shots/typed.miff" 2>/dev/null || fail "no screenshot"
    xdotool key Return Return # the Enter walk: to "Calcular", then pressing it
    eventually screen_differs_from "$shots/typed.miff" || fail "Calcular showed nothing"
    eventually drawn_still "$solids" "$shots/computed.miff" || fail "the results are not drawn"
    shot solids
    mapfile -t results < <(page_results "$left" "$top")
    [[ "${results[*]}" == "9,425 25,133" ]] || fail "the cylinder's results read back: ${results[*]}"
    echo "Cilindro D 2, H 3: volume ${results[0]}, area ${results[1]}"

    # The 3D view and the net take the drawing's place (Alt+3, Alt+P): the solid is found on the
    # screen in its blue, which the drawing, grey, black and red, has none of; then the drawing
    # comes back (Alt+D). Each is waited for until drawn.
    local view name blue
    for view in 3:3d p:net d:drawing; do
        name=${view#*:}
        import -window root "$shots/before-$name.miff" 2>/dev/null || fail "no screenshot"
        xdotool key "alt+${view%%:*}"
        eventually screen_differs_from "$shots/before-$name.miff" || fail "alt+${view%%:*} showed nothing"
        eventually drawn_still "$solids" "$shots/$name.miff" || fail "the $name view is not drawn"
        shot "$name"
        blue=$(blue_pixels "$shots/$name.png" $((left - 320)) $((top - 30)) 280 230)
        echo "the $name view: $blue blue pixels in the picture's place"
        if [[ "$name" == drawing ]]; then
            ((blue < 100)) || fail "the drawing did not come back: $blue blue pixels"
        else
            ((blue > 5000)) || fail "no solid in the $name view: $blue blue pixels"
        fi
    done

    # "Limpar", then "Calcular" with the fields empty: refused, with the required-field message.
    xdotool mousemove $((left + 40)) $((top + 8)) click 1
    xdotool key ctrl+a BackSpace Tab ctrl+a BackSpace Return Return
    box=$(windows_titled Solidos) || exit 1
    shot refused
    # Ctrl+C again while the clipboard stays empty: Wine may not yet have given the box the keys.
    for ((tries = 0; tries < 5; ++tries)); do
        xdotool windowfocus --sync "$box"
        clear_clipboard
        xdotool key ctrl+c
        message=$(copied) && break
    done
    [[ -n "$message" ]] || fail "the message box gave no text"
    grep -q "^Solidos$" <<<"$message" || fail "the message box's title: $message"
    echo "refused: $(sed -n 4p <<<"$message")"
    grep -qi "obrigat" <<<"$message" || fail "not the required-field message: $message"
    xdotool key Return

    # The home window closed: the program ends and puts the display's mode back.
    "$close_window" "$home"
    "$end_check" || fail "the program ended with status $?"
    [[ "$(primary_size)" == "$start_size" ]] || fail "the display was left at $(primary_size)"
    echo "closed: the display back at $start_size"
}
