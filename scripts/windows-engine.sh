#!/usr/bin/env bash
# Cross-builds the engine and its tests for Windows with mingw-w64 and runs the tests under
# Wine; compares the Windows build's results with the Linux build's, text for text, on the same
# random inputs to every solid; compiles the Windows display code against mingw-w64's headers.
#   scripts/windows-engine.sh [Linux build dir, default build] [Windows build dir, default build-windows]
# The Linux build dir must hold tests/calc/solids_table. TABLE_INPUTS sets the inputs per solid.
set -euo pipefail
cd "$(dirname "$0")/.."
linux_build="${1:-build}"
windows_build="${2:-build-windows}"
inputs_per_solid="${TABLE_INPUTS:-100000}"
wineserver=/usr/lib/wine/wineserver
wine=/usr/lib/wine/wine64

started=$SECONDS
cmake -S . -B "$windows_build" --toolchain cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSOLIDOS_CALC_ONLY=ON -DSOLIDOS_BENCH=OFF >/dev/null
cmake --build "$windows_build" -j"$(nproc)"
echo "Windows build: $((SECONDS - started)) s"

# A prefix of this build's own, and one wineserver that stays up for every Wine program: with
# a server started and ended per program, Wine's services kept ctest's output pipe open.
export WINEPREFIX="$(realpath -m "$windows_build")/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no offer to install .NET or a browser engine
unset DISPLAY WAYLAND_DISPLAY                # console programs only: no window on any screen
mkdir -p "$WINEPREFIX"
"$wineserver" -p
trap '"$wineserver" -k || true' EXIT
# Warms the server up and, in a new prefix, creates it before any test runs.
timeout 300 "$wine" cmd /c exit >/dev/null 2>&1
echo "Wine ready: $((SECONDS - started)) s"

ctest --test-dir "$windows_build" --output-on-failure --timeout 600
echo "Engine tests under Wine: $((SECONDS - started)) s"

# The .exe writes CRLF line ends.
linux_table="$windows_build/solids-linux.txt"
windows_table="$windows_build/solids-windows.txt"
"$linux_build/tests/calc/solids_table" "$inputs_per_solid" >"$linux_table"
timeout 600 "$wine" "$windows_build/tests/calc/solids_table.exe" "$inputs_per_solid" |
  tr -d '\r' >"$windows_table"
lines=$(wc -l <"$linux_table")
if ! cmp -s "$linux_table" "$windows_table"; then
  diff "$linux_table" "$windows_table" | head -n 20
  echo "Linux and Windows results differ: see $linux_table and $windows_table"
  exit 1
fi
rm "$linux_table" "$windows_table"
echo "Linux and Windows builds agree on all $lines results ($inputs_per_solid inputs per solid)."
echo "Windows part: $((SECONDS - started)) s"
