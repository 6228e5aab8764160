#!/usr/bin/env bash
# Runs Sólidos for Windows (scripts/windows.sh builds it) under Wine, on an X server and a Wine
# prefix of its own, both stopped at the end: the engine's and the windows' tests, the engine's
# results beside the Linux build's for random inputs to every solid, and the installer from a
# silent install through the program driven with keys to a silent uninstall, and the same for
# the Windows Installer package in a prefix of its own, with an upgrade in place.
#   scripts/windows-tests.sh [Linux build dir, default build] [Windows build dir, default build-windows]
# The Linux build dir must hold tests/calc/solids_table. TABLE_INPUTS sets the inputs per solid.
set -euo pipefail
cd "$(dirname "$0")/.."
linux_build="${1:-build}"
windows_build="${2:-build-windows}"
inputs_per_solid="${TABLE_INPUTS:-100000}"

started=$SECONDS
source tests/windows/wine_session.sh
start_wine_session "$windows_build"
echo "Wine ready: $((SECONDS - started)) s"

ctest --test-dir "$windows_build" --output-on-failure --timeout 600
echo "Tests under Wine: $((SECONDS - started)) s"

# The .exe writes CRLF line ends.
linux_table="$windows_build/solids-linux.txt"
windows_table="$windows_build/solids-windows.txt"
"$linux_build/tests/calc/solids_table" "$inputs_per_solid" >"$linux_table"
timeout 600 "$WINE" "$windows_build/tests/calc/solids_table.exe" "$inputs_per_solid" |
  tr -d '\r' >"$windows_table"
lines=$(wc -l <"$linux_table")
if ! cmp -s "$linux_table" "$windows_table"; then
  diff "$linux_table" "$windows_table" | head -n 20
  echo "Linux and Windows results differ: see $linux_table and $windows_table"
  exit 1
fi
rm "$linux_table" "$windows_table"
echo "Linux and Windows builds agree on all $lines results ($inputs_per_solid inputs per solid)."

unset WINEPATH # the installed program finds its libraries in its own folder
version=$(sed -n 's/^project(Solidos VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
bash tests/windows/installed_under_wine.sh "$windows_build/Solidos-$version-setup.exe" \
  "$linux_build/tests/platform/close_window"
bash tests/windows/msi_under_wine.sh "$windows_build/Solidos-$version-x64.msi" \
  "$windows_build"/upgrade/Solidos-*-x64.msi "$linux_build/tests/platform/close_window"
echo "Windows part: $((SECONDS - started)) s"
