#!/bin/bash
# Runs a command on an X server of its own (see ../platform/x_server.sh) whose font setting,
# Xft.dpi, is DPI; the command finds DPI in EXPECTED_DPI.
#   at-dpi.sh DPI COMMAND...
set -uo pipefail
dpi=$1
shift
source "$(dirname "$0")/../platform/x_server.sh"
command -v xrdb >/dev/null || fail "xrdb is missing (Debian package: x11-xserver-utils)"
start_x_server
echo "Xft.dpi: $dpi" | xrdb -nocpp -merge || fail "xrdb could not set Xft.dpi"
EXPECTED_DPI=$dpi QT_QPA_PLATFORM=xcb "$@"
