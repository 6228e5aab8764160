#!/usr/bin/env bash
# The loading animation's length with the accessibility bridge on and nobody listening, with an
# AT-SPI client listening to every event (listen_atspi.py), and with Orca running, on an X
# server, a D-Bus session and an AT-SPI bus of its own (all stopped by their PIDs at the end).
#   bench/startup/animation_listeners.sh <build dir> [runs]
# The build dir must hold animation_bench (a Release build with -DSOLIDOS_BENCH=ON); this script
# builds nothing. Debian packages: xvfb, x11-xserver-utils, x11-utils, xcvt, dbus-daemon,
# at-spi2-core, libglib2.0-bin, gir1.2-atspi-2.0, python3-gi, orca.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z "${ANIMATION_LISTENERS_SESSION:-}" ]]; then
  ANIMATION_LISTENERS_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
(($# >= 1)) || { echo "usage: $0 <build dir> [runs]" >&2; exit 2; }
animation=$(realpath "$1")/bench/startup/animation_bench
runs=${2:-5}
[[ -x $animation ]] || { echo "missing $animation: build it first" >&2; exit 1; }

source "$here/../../tests/platform/x_server.sh"
client_pid=
# A client still busy with what it was sent gets ten seconds to end, then is killed.
stop() {
  if [[ -n $client_pid ]]; then
    kill "$client_pid" 2>/dev/null
    for ((tries = 0; tries < 100; ++tries)); do
      kill -0 "$client_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$client_pid" 2>/dev/null && echo "(the client was still busy ten seconds later: killed)"
    wait "$client_pid" 2>/dev/null
    client_pid=
  fi
}
trap 'stop; stop_x_server' EXIT
start_x_server
xrandr --output "$X_OUTPUT" --mode 1024x768 || fail "xrandr --mode 1024x768"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
# Accessibility on for the session's programs, as a screen reader turns it on: Qt's bridge to the
# AT-SPI bus is then up in all three cases.
timeout 20 gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null ||
  fail "the session's AT-SPI bus did not answer"

# The events the session's AT-SPI listeners asked for, from the registry.
registered_events() {
  local address
  address=$(timeout 5 gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress 2>/dev/null | sed -n "s/^('\(.*\)',)$/\1/p")
  [[ -n "$address" ]] || return 1
  timeout 5 gdbus call --address "$address" --dest org.a11y.atspi.Registry \
    --object-path /org/a11y/atspi/registry \
    --method org.a11y.atspi.Registry.GetRegisteredEvents 2>/dev/null
}
await_listener() {
  for ((tries = 0; tries < 300; ++tries)); do
    registered_events | grep -qi "$1" && return 0
    kill -0 "$client_pid" 2>/dev/null || fail "the client ended"
    sleep 0.1
  done
  fail "no listener for $1 was registered"
}

echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "== the accessibility bridge on, no AT-SPI listener"
"$animation" "$runs"

echo
echo "== an AT-SPI listener registered for all events"
/usr/bin/python3 "$here/listen_atspi.py" >"$X_SERVER_DIR/listener.out" &
client_pid=$!
await_listener "object:"
"$animation" "$runs"
stop
echo "events the listener received:"
cat "$X_SERVER_DIR/listener.out"

echo
echo "== Orca running (no speech server; its debug file off)"
mkdir -p "$X_SERVER_DIR/home" "$X_SERVER_DIR/run"
chmod 700 "$X_SERVER_DIR/run"
HOME=$X_SERVER_DIR/home XDG_RUNTIME_DIR=$X_SERVER_DIR/run GSETTINGS_BACKEND=memory \
  SPEECHD_ADDRESS=unix_socket:$X_SERVER_DIR/run/no-speech SPEECHD_CMD=/bin/false \
  orca >"$X_SERVER_DIR/orca.out" 2>&1 &
client_pid=$!
await_listener "window:activate"
"$animation" "$runs"
stop
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
