#!/bin/bash
# The Windows installer under Wine, as a user goes through it: installed silently for the current
# user; the installed program started from its folder and driven with real keys (xdotool) on
# the X server: the resolution question answered "&Yes" and the display switched to 1024x768,
# the intro, the home window, the solids window, a cylinder of D 2 and H 3 computed (its results
# read back through the clipboard), a computation refused for an empty field (the message read
# back the same way); closed, with the display's mode put back; then uninstalled silently, with
# nothing of it left in the prefix or its registry.
# Runs inside scripts/windows-tests.sh (an X server with RandR modes, WINEPREFIX, a wineserver).
# Debian packages: xdotool, xclip, imagemagick.
#   installed_under_wine.sh SETUP.EXE CLOSE-WINDOW-TOOL
# CLOSE-WINDOW-TOOL asks a window to close as its title bar's close button does
# (tests/platform/close_window of the Linux build).
set -uo pipefail
setup=$1 close_window=$2
here=$(dirname "$0")
source "$here/../platform/x_server.sh"
source "$here/../platform/program_under_test.sh"
for tool in xdotool xclip convert; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages: xdotool xclip imagemagick)"
done
[[ -n "${WINEPREFIX:-}" && -n "${WINE:-}" && -n "${DISPLAY:-}" ]] || fail "run from scripts/windows-tests.sh"
trap 'stop_program' EXIT
shots=$(dirname "$setup")/screenshots
mkdir -p "$shots"

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane.Solidos'
local_appdata=$("$WINE" cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')
folder=$(winepath -u "$local_appdata\\Programs\\Quorvane\\Sólidos" 2>/dev/null)
start_menu=$(winepath -u "$("$WINE" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs" 2>/dev/null)

# What the prefix holds, less what Wine itself rewrites as it runs: every file, and every folder
# but the empty ones the uninstaller's copy of itself leaves in the user's Temp folder.
prefix_files() {
    (cd "$WINEPREFIX" && {
        find drive_c -path 'drive_c/windows' -prune -o -type f -print
        find drive_c -path 'drive_c/windows' -prune -o -path 'drive_c/users/*/Temp' -prune -o -type d -print
    } | sort)
}

shot() { import -window root "$shots/$1.png" 2>/dev/null || true; }

# The per-user programs folder, which Windows 10 and 11 have and other programs share: the
# uninstaller leaves it, as it should; a new Wine prefix has it only once something is installed.
mkdir -p "$(dirname "$(dirname "$folder")")"
before=$(prefix_files)
start_size=$(primary_size)

# Installed silently, without administrator rights.
timeout 120 "$WINE" "$setup" /S || fail "the silent install failed"
[[ -f "$folder/Solidos.exe" ]] || fail "no $folder/Solidos.exe"
[[ -f "$start_menu/Sólidos.lnk" ]] || fail "no Start menu entry in $start_menu"
# reg.exe writes in the console's code page, 850 for Brazilian Portuguese.
"$WINE" reg query "$uninstall_key" /v DisplayName 2>/dev/null | iconv -f CP850 -t UTF-8 | grep -q "Sólidos" ||
    fail "no entry in the list of installed programs"
for file in Qt6Core.dll Qt6Widgets.dll plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll \
    translations/qtbase_pt_BR.qm LICENCA.txt LEIAME.txt licencas/Qt-LGPL-3.txt Desinstalar.exe; do
    [[ -f "$folder/$file" ]] || fail "the install has no $file"
done
echo "installed in $folder"
# A program started while Wine's desktop still settles after the installer shows no window.
sleep 5

# The program, as the Start menu starts it.
(cd "$folder" && exec "$WINE" Solidos.exe) >"$shots/program.log" 2>&1 &
program_pid=$!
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
sleep 0.5
shot home
xdotool windowfocus --sync "$home"
xdotool key Return
solids=$(windows_titled Sólidos) || exit 1
sleep 0.5
xdotool windowfocus --sync "$solids"
# The cylinder's page, next to the spherical cap's.
xdotool key ctrl+Tab
sleep 0.5
read -r left top < <(first_input_field "$shots")
[[ -n "$left" ]] || fail "no input field on the screen"
xdotool mousemove $((left + 40)) $((top + 8)) click 1
xdotool type --delay 50 2
xdotool key Tab
xdotool type --delay 50 3
xdotool key Return Return # the Enter walk: to "Calcular", then pressing it
sleep 0.5
shot solids
mapfile -t results < <(page_results "$left" "$top")
[[ "${results[*]}" == "9,425 25,133" ]] || fail "the cylinder's results read back: ${results[*]}"
echo "Cilindro D 2, H 3: volume ${results[0]}, area ${results[1]}"

# "Limpar", then "Calcular" with the fields empty: refused, with the required-field message.
xdotool mousemove $((left + 40)) $((top + 8)) click 1
xdotool key ctrl+a BackSpace Tab ctrl+a BackSpace Return Return
box=$(windows_titled Solidos) || exit 1
shot refused
xdotool windowfocus --sync "$box"
clear_clipboard
xdotool key ctrl+c
message=$(copied) || fail "the message box gave no text"
grep -q "^Solidos$" <<<"$message" || fail "the message box's title: $message"
echo "refused: $(sed -n 4p <<<"$message")"
grep -qi "obrigat" <<<"$message" || fail "not the required-field message: $message"
xdotool key Return

# The home window closed: the program ends and puts the display's mode back.
"$close_window" "$home"
program_ends || fail "the program ended with status $?"
[[ "$(primary_size)" == "$start_size" ]] || fail "the display was left at $(primary_size)"
echo "closed: the display back at $start_size"

timeout 120 "$WINE" "$folder/Desinstalar.exe" /S || fail "the silent uninstall failed"
# The uninstaller copies itself away and ends; its copy removes the files.
for ((tries = 0; tries < 300; ++tries)); do
    [[ -e "$folder" ]] || break
    sleep 0.1
done
# The uninstaller runs from a copy of itself in the user's Temp folder, which Windows deletes
# at its next start, as it was asked to: Wine's restart does the same.
for ((tries = 0; tries < 100; ++tries)); do
    pgrep -f 'Un\.exe' >/dev/null || break
    sleep 0.1
done
timeout 120 "$WINE" wineboot -r >/dev/null 2>&1
after=$(prefix_files)
[[ "$after" == "$before" ]] || fail "left in the prefix: $(diff <(echo "$before") <(echo "$after"))"
! "$WINE" reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall entry is still there"
echo "uninstalled: nothing of it left in the prefix"
