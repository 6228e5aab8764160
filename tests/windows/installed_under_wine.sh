#!/bin/bash
# The Windows installer under Wine, as a user goes through it: installed silently for the current
# user; the installed program started from its folder and driven with real keys (xdotool) on
# the X server: the resolution question answered "&Yes" and the display switched to 1024x768,
# the intro, the home window, the solids window, a cylinder of D 2 and H 3 computed (its results
# read back through the clipboard), a computation refused for an empty field (the message read
# back the same way); closed, with the display's mode put back; then uninstalled silently, with
# nothing of it left in the prefix or its registry.
# Runs inside scripts/windows-tests.sh (an X server with RandR modes, WINEPREFIX, a wineserver).
#   installed_under_wine.sh SETUP.EXE CLOSE-WINDOW-TOOL
# CLOSE-WINDOW-TOOL: see installed_program.sh.
set -uo pipefail
setup=$1 close_window=$2
here=$(dirname "$0")
source "$here/../platform/x_server.sh"
source "$here/../platform/program_under_test.sh"
source "$here/installed_program.sh"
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

# The per-user programs folder, which Windows 10 and 11 have and other programs share: the
# uninstaller leaves it, as it should; a new Wine prefix has it only once something is installed.
mkdir -p "$(dirname "$(dirname "$folder")")"
before=$(prefix_files)

# Installed silently, without administrator rights.
timeout 120 "$WINE" "$setup" /S || fail "the silent install failed"
[[ -f "$folder/Solidos.exe" ]] || fail "no $folder/Solidos.exe"
[[ -f "$start_menu/Sólidos.lnk" ]] || fail "no Start menu entry in $start_menu"
# reg.exe writes in the console's code page, 850 for Brazilian Portuguese.
"$WINE" reg query "$uninstall_key" /v DisplayName 2>/dev/null | iconv -f CP850 -t UTF-8 | grep -q "Sólidos" ||
    fail "no entry in the list of installed programs"
for file in Qt6Core.dll Qt6Widgets.dll plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll \
    translations/qtbase_pt_BR.qm translations/qtbase_es.qm LICENCA.txt LICENCIA.txt LICENSE.txt LEIAME.txt LEEME.txt README.txt licencas/Qt-LGPL-3.txt \
    Desinstalar.exe; do
    [[ -f "$folder/$file" ]] || fail "the install has no $file"
done
echo "installed in $folder"

# The program, as the Start menu starts it.
(cd "$folder" && exec "$WINE" Solidos.exe) >"$shots/program.log" 2>&1 &
program_pid=$!
drive_installed_program "$close_window" program_ends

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
