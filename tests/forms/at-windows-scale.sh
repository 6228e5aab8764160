#!/bin/bash
# Runs a Windows program under Wine at Windows' display scaling DPI (144 for 150 %, 192 for
# 200 %), set for the user in the prefix's registry as Windows' display settings set it, and
# puts 100 % back however the program ends. The program finds DPI in EXPECTED_DPI.
#   at-windows-scale.sh DPI WINE PROGRAM [ARGUMENTS...]
set -uo pipefail
dpi=$1 wine=$2
shift 2
scale() {
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}
trap 'scale 96' EXIT
scale "$dpi" || { echo "FAIL: could not set the display scaling to $dpi dpi"; exit 1; }
EXPECTED_DPI=$dpi "$wine" "$@"
