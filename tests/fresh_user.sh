#!/bin/bash
# Runs a test as a user of its own: a fresh home with its own configuration, cache and data
# folders and a private runtime folder, all removed when the test ends; with --dbus, under a D-Bus
# session bus of its own. What the test starts then meets no other test and touches nothing of
# the person running it: the accessibility bus puts its socket in the runtime folder (or the
# home's cache), Orca its settings in the home, Qt its caches there. Without --dbus the session
# bus address leads nowhere, so that no program reaches the desktop's own bus.
#   fresh_user.sh [--dbus] COMMAND...
# Debian package for --dbus: dbus-daemon (dbus-run-session).
set -uo pipefail
session_bus=
if [[ "${1:-}" == --dbus ]]; then
    session_bus=1
    shift
fi
user=$(mktemp -d "${TMPDIR:-/tmp}/solidos-user.XXXXXX") || exit 1
trap 'rm -rf "$user"' EXIT
trap 'exit 2' INT TERM HUP
export HOME=$user/home XDG_RUNTIME_DIR=$user/run
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# A bus or a display inherited from the desktop is not this user's.
unset AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
if [[ -n "$session_bus" ]]; then
    unset DBUS_SESSION_BUS_ADDRESS
    dbus-run-session -- "$@"
else
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/no-bus
    "$@"
fi
