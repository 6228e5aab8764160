#!/bin/bash
# On an X server without RandR the display service says it cannot switch and gives the screen's
# size. Usage: probe_without_randr.sh DISPLAY-PROBE
set -uo pipefail
probe=$1
source "$(dirname "$0")/x_server.sh"
start_x_server_without_randr
xdpyinfo | grep -q RANDR && fail "the X server has RandR"
service=$(QT_QPA_PLATFORM=xcb "$probe" 2>/dev/null)
[[ "$service" == "fixed 1280x1024" ]] ||
    fail "the display service says \"$service\", not \"fixed 1280x1024\""
echo "PASS"
