#!/bin/bash
# The Windows Installer package under Wine, as a school's IT deploys it, in a new Wine prefix of
# its own (a machine that never had Sólidos): installed silently for every user of the machine,
# with nothing written to the user's profile or registry; the program started as its all-users
# Start-menu entry starts it and driven from the resolution question through a computation read
# back through the clipboard to its end (installed_program.sh); the same package one version on
# installed over it, which replaces it in place (one entry in the list of installed programs);
# removed silently, with nothing of it left in Program Files, the Start menu or the registry.
# Runs inside scripts/windows-tests.sh (an X server with RandR modes, WINE, WINESERVER).
# Debian package: msitools (msiinfo, msiextract).
#   msi_under_wine.sh PACKAGE.MSI UPGRADE.MSI CLOSE-WINDOW-TOOL
# UPGRADE.MSI is the same package built with a higher version; CLOSE-WINDOW-TOOL: see
# installed_program.sh.
set -uo pipefail
package=$(realpath "$1") upgrade=$(realpath "$2") close_window=$3
here=$(dirname "$0")
source "$here/../platform/x_server.sh"
source "$here/../platform/program_under_test.sh"
source "$here/installed_program.sh"
[[ -n "${WINE:-}" && -n "${WINESERVER:-}" && -n "${DISPLAY:-}" ]] || fail "run from scripts/windows-tests.sh"
for tool in msiinfo msiextract; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Debian package: msitools)"
done
shots=$(dirname "$package")/screenshots/msi
mkdir -p "$shots"

export WINEPREFIX="$(dirname "$package")/wineprefix-msi"
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
"$WINESERVER" -p
trap 'stop_program; "$WINESERVER" -k 2>/dev/null || true' EXIT
source "$here/wine_prefix.sh"
make_wine_prefix

# Wine's msi puts ProgramMenuFolder in the user's Start menu whatever ALLUSERS says (a FIXME in
# its source); Windows puts a per-machine package's entries in the all-users one. The prefix's
# user Programs folder is pointed at the all-users one, so that the entry lands where Windows
# puts it and the user's profile can be checked for anything else written to it.
shell_folders='Software\Microsoft\Windows\CurrentVersion\Explorer'
start_menu=$("$WINE" reg query "HKLM\\$shell_folders\\Shell Folders" /v 'Common Programs' 2>/dev/null |
    tr -d '\r' | sed -n 's/^ *Common Programs *REG_SZ *//p')
[[ -n "$start_menu" ]] || fail "the prefix has no all-users Start menu"
for key in 'User Shell Folders' 'Shell Folders'; do
    "$WINE" reg add "HKCU\\$shell_folders\\$key" /v Programs /d "$start_menu" /f >/dev/null 2>&1 ||
        fail "could not point the user's Programs folder at $start_menu"
done
shortcut="$(winepath -u "$start_menu" 2>/dev/null)/Sólidos.lnk"
folder=$(winepath -u "$("$WINE" cmd /c echo %ProgramFiles% 2>/dev/null | tr -d '\r')\\Quorvane\\Sólidos" 2>/dev/null)

property() { msiinfo export "$1" Property | tr -d '\r' | sed -n "s/^$2\t//p"; }
# A GUID as Windows Installer writes it in its registry keys: each of the first three groups
# reversed, each byte of the last two with its two digits swapped.
packed() {
    local hex=${1//[\{\}-]/} pairs="" i
    for ((i = 16; i < 32; i += 2)); do pairs+=${hex:i+1:1}${hex:i:1}; done
    echo "$(rev <<<"${hex:0:8}")$(rev <<<"${hex:8:4}")$(rev <<<"${hex:12:4}")$pairs"
}
upgrade_code=$(property "$package" UpgradeCode)
version=$(property "$package" ProductVersion)
next_version=$(property "$upgrade" ProductVersion)
[[ "$upgrade_code" == "$(property "$upgrade" UpgradeCode)" ]] || fail "the two packages' UpgradeCodes differ"
products=("$(property "$package" ProductCode)" "$(property "$upgrade" ProductCode)")
# What marks the product in the registry: its names, its product codes and its upgrade code,
# as they are and as Windows Installer packs them.
marks=(Quorvane Sólidos Solidos "$(packed "$upgrade_code")")
for product in "${products[@]}"; do marks+=("$product" "$(packed "$product")"); done

tmp=$(mktemp -d)
trap 'stop_program; "$WINESERVER" -k 2>/dev/null || true; rm -rf "$tmp"' EXIT
# A part of the registry (HKLM, HKCU, a key) as reg.exe exports it, in UTF-8.
exported() {
    local file="$tmp/${1//\\/_}.reg"
    "$WINE" reg export "$1" "$(winepath -w "$file" 2>/dev/null)" /y >/dev/null 2>&1 || fail "reg export $1"
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r'
}
# Every value of that part, one line each with its key; the keys that hold no value are left out:
# Windows Installer keeps its empty bookkeeping keys, which every Windows has. Of the machine's
# part, the software's: HKLM\System holds the state of Wine's drivers and services.
values() { exported "$1" | awk '/^\[/ { key = $0; next } NF { print key " " $0 }'; }
# Every file and folder of drive C: but Windows' own, and the files Windows Installer keeps there.
prefix_files() {
    (cd "$WINEPREFIX" && {
        find drive_c -path drive_c/windows -prune -o -print
        find drive_c/windows/Installer -type f 2>/dev/null
    } | sort)
}
# The entries named Sólidos in the machine's list of installed programs: their values, one line
# each with its key.
entries() {
    local listing key
    listing=$("$WINE" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
        iconv -f CP850 -t UTF-8 | tr -d '\r' | awk '/^HKEY/ { key = $1; next } NF { print key, $0 }')
    for key in $(awk '$2 == "DisplayName" && / REG_SZ +Sólidos$/ { print $1 }' <<<"$listing"); do
        grep -F "$key " <<<"$listing"
    done
}
entry_value() { sed -n "s/^[^ ]* *$1 *REG_[A-Z_]* *//p" <<<"$2"; }

before_files=$(prefix_files)
before_machine=$(values HKLM\\Software)
before_user=$(values HKCU)

# Installed silently, as Group Policy or a script installs it.
timeout 300 "$WINE" msiexec /i "$(winepath -w "$package" 2>/dev/null)" /qn || fail "msiexec /i /qn failed ($?)"
[[ -f "$shortcut" ]] || fail "no all-users Start-menu entry $shortcut"
# Every file of the package, and nothing else, in its folder.
expected=$(msiextract -l "$package" | sed 's|^Quorvane/Sólidos/||' | sort)
installed=$(cd "$folder" 2>/dev/null && find . -type f | sed 's|^\./||' | sort)
[[ -n "$installed" && "$installed" == "$expected" ]] ||
    fail "the installed folder is not the package's: $(diff <(echo "$expected") <(echo "$installed"))"
[[ "$(values HKCU)" == "$before_user" ]] ||
    fail "written to the user's registry: $(diff <(echo "$before_user") <(values HKCU))"
user_files_before=$(grep "^drive_c/users/" <<<"$before_files" | grep -v "/Temp/")
user_files_after=$(prefix_files | grep "^drive_c/users/" | grep -v "/Temp/")
[[ "$user_files_after" == "$user_files_before" ]] ||
    fail "written to the user's profile: $(diff <(echo "$user_files_before") <(echo "$user_files_after"))"
entry=$(entries)
[[ "$(grep -c "DisplayName" <<<"$entry")" == 1 ]] || fail "not one entry in the list of installed programs: $entry"
[[ "$(entry_value DisplayVersion "$entry")" == "$version" ]] || fail "the entry's version: $entry"
[[ "$(entry_value Publisher "$entry")" == "Quorvane Softwares Ltda." ]] || fail "the entry's publisher: $entry"
[[ "$(entry_value InstallLocation "$entry")" == "C:\\Program Files\\Quorvane\\Sólidos\\" ]] ||
    fail "the entry's folder: $entry"
[[ "$(entry_value Size "$entry")" =~ ^[1-9][0-9]*$ ]] || fail "the entry's size: $entry"
# The entry's icon, kept by Windows Installer.
[[ -f "$WINEPREFIX/drive_c/windows/Installer/${products[0]}/Solidos.ico" ]] || fail "no icon for the entry"
echo "installed for every user in $folder ($(wc -l <<<"$installed") files), the Start-menu entry in $start_menu"

# The program, as its Start-menu entry starts it: Wine's start.exe hands the shortcut to the
# shell and ends, so the program is found among this prefix's processes by its command line.
"$WINE" start "$(winepath -w "$shortcut" 2>/dev/null)" >"$shots/program.log" 2>&1 || fail "the Start-menu entry did not start"
started() {
    local pid
    for pid in $(pgrep -f 'Quorvane\\Sólidos\\Solidos\.exe'); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid" && return 0
    done
    return 1
}
for ((tries = 0; tries < 600; ++tries)); do
    program_pid=$(started) && break
    sleep 0.1
done
[[ -n "$program_pid" ]] || fail "the Start-menu entry started no C:\\Program Files\\Quorvane\\Sólidos\\Solidos.exe"
# This shell did not start the program: its exit status cannot be read, only its end.
program_gone() {
    local tries
    for ((tries = 0; tries < 100; ++tries)); do
        kill -0 "$program_pid" 2>/dev/null || { program_pid=; return 0; }
        sleep 0.1
    done
    fail "the program did not end"
}
drive_installed_program "$close_window" program_gone

# The next version over it: in place, one entry, the files all there.
timeout 300 "$WINE" msiexec /i "$(winepath -w "$upgrade" 2>/dev/null)" /qn || fail "the upgrade failed ($?)"
entry=$(entries)
[[ "$(grep -c "DisplayName" <<<"$entry")" == 1 ]] || fail "not one entry after the upgrade: $entry"
[[ "$(entry_value DisplayVersion "$entry")" == "$next_version" ]] || fail "the entry after the upgrade: $entry"
installed=$(cd "$folder" 2>/dev/null && find . -type f | sed 's|^\./||' | sort)
[[ "$installed" == "$expected" ]] ||
    fail "the folder after the upgrade: $(diff <(echo "$expected") <(echo "$installed"))"
[[ -f "$shortcut" ]] || fail "no Start-menu entry after the upgrade"
echo "upgraded in place to $next_version: one entry in the list of installed programs"

timeout 300 "$WINE" msiexec /x "$(winepath -w "$upgrade" 2>/dev/null)" /qn || fail "msiexec /x /qn failed ($?)"
after_files=$(prefix_files)
[[ "$after_files" == "$before_files" ]] ||
    fail "left in the prefix: $(diff <(echo "$before_files") <(echo "$after_files"))"
[[ "$(values HKLM\\Software)" == "$before_machine" ]] ||
    fail "left in the machine's registry: $(diff <(echo "$before_machine") <(values HKLM\\Software))"
[[ "$(values HKCU)" == "$before_user" ]] ||
    fail "left in the user's registry: $(diff <(echo "$before_user") <(values HKCU))"
for hive in HKLM HKCU; do
    left=$(exported "$hive" | grep -iF "${marks[@]/#/-e}")
    [[ -z "$left" ]] || fail "left in $hive: $left"
done
echo "removed: nothing of it left in Program Files, the Start menu or the registry"
