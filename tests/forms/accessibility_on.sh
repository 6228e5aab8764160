#!/bin/bash
# Turns accessibility on for the session's programs as a screen reader does when it starts (the
# AT-SPI bus's org.a11y.Status IsEnabled, which starts that bus), then runs the command. Qt
# builds its bridge to the bus only then.
#   fresh_user.sh --dbus accessibility_on.sh COMMAND...
# Debian packages: dbus-daemon, at-spi2-core, libglib2.0-bin (gdbus).
set -uo pipefail
timeout 20 gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null ||
    { echo "FAIL: the session's AT-SPI bus did not answer" >&2; exit 1; }
exec "$@"
