#!/bin/bash
# Runs its arguments as a command on an X server of its own (see x_server.sh).
set -uo pipefail
source "$(dirname "$0")/x_server.sh"
start_x_server
"$@"
