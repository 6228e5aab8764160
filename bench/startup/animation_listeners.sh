#!/usr/bin/env bash
# The loading animation's length as a user without a screen reader has it (accessibility off for
# the session, so Qt's bridge to AT-SPI stays off), and with accessibility on: nobody listening,
# an AT-SPI client listening to every event (listen_atspi.py), and Orca running. Everything runs
# on an X server, a D-Bus session and an AT-SPI bus of its own, stopped by their PIDs at the end.
#   bench/startup/animation_listeners.sh <build dir> [rounds] [runs]
# The four ways take turns, round after round (3 by default), each timing `runs` animations
# (7 by default), so that a slow spell of the machine falls on all of them alike; the medians
# and the fastest runs of each way are printed, and their ratios to the way without a screen
# reader. The build dir must hold animation_bench (-DSOLIDOS_BENCH=ON); this script builds
# nothing. Debian packages: xvfb, x11-xserver-utils, x11-utils, xcvt, dbus-daemon, at-spi2-core,
# libglib2.0-bin, gir1.2-atspi-2.0, python3-gi, orca.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z "${ANIMATION_LISTENERS_SESSION:-}" ]]; then
  ANIMATION_LISTENERS_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
(($# >= 1)) || { echo "usage: $0 <build dir> [rounds] [runs]" >&2; exit 2; }
animation=$(realpath "$1")/bench/startup/animation_bench
rounds=${2:-3}
runs=${3:-7}
[[ -x $animation ]] || { echo "missing $animation: build it first" >&2; exit 1; }

source "$here/../../tests/platform/x_server.sh"
source "$here/../../tests/forms/atspi_bus.sh"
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
mkdir -p "$X_SERVER_DIR/home" "$X_SERVER_DIR/run"
chmod 700 "$X_SERVER_DIR/run"

# Accessibility on or off for the session's programs, as a screen reader turns it on.
accessibility() {
  timeout 20 gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled "<$1>" >/dev/null ||
    fail "the session's AT-SPI bus did not answer"
}

await() {
  await_listener "$1" "$client_pid" || fail "no listener for $1 was registered"
}

ways=(off on listener orca)
# One batch of animations, its seconds appended to $X_SERVER_DIR/<way>.times.
time_animations() {
  "$animation" "$runs" | sed -n 's/^run [0-9]*: \([0-9.]*\) s.*/\1/p' >>"$X_SERVER_DIR/$1.times"
}
run_way() {
  case $1 in
    off)
      accessibility false
      time_animations off
      ;;
    on)
      accessibility true
      time_animations on
      ;;
    listener)
      accessibility true
      /usr/bin/python3 "$here/listen_atspi.py" >"$X_SERVER_DIR/listener.out" &
      client_pid=$!
      await "object:"
      time_animations listener
      stop
      ;;
    orca)
      HOME=$X_SERVER_DIR/home XDG_RUNTIME_DIR=$X_SERVER_DIR/run GSETTINGS_BACKEND=memory \
        SPEECHD_ADDRESS=unix_socket:$X_SERVER_DIR/run/no-speech SPEECHD_CMD=/bin/false \
        orca >"$X_SERVER_DIR/orca.out" 2>&1 &
      client_pid=$!
      await "window:activate"
      time_animations orca
      stop
      ;;
  esac
}

echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((round = 1; round <= rounds; ++round)); do
  for way in "${ways[@]}"; do run_way "$way"; done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "events the listener received in its last round:"
cat "$X_SERVER_DIR/listener.out"

echo
echo "$rounds rounds of $runs animations each way, seconds:"
/usr/bin/python3 - "$X_SERVER_DIR" "${ways[@]}" <<'PYTHON'
import statistics
import sys

folder, ways = sys.argv[1], sys.argv[2:]
titles = {
    "off": "accessibility off (no screen reader)",
    "on": "accessibility on, no AT-SPI listener",
    "listener": "an AT-SPI listener for all events",
    "orca": "Orca running",
}
times = {way: [float(t) for t in open(f"{folder}/{way}.times")] for way in ways}
base_median = statistics.median(times["off"])
base_min = min(times["off"])
for way in ways:
    median, fastest = statistics.median(times[way]), min(times[way])
    print(f"{titles[way]:40s} median={median:.3f} min={fastest:.3f} max={max(times[way]):.3f} "
          f"runs={len(times[way])}  x{median / base_median:.2f} by medians, "
          f"x{fastest / base_min:.2f} by the fastest")
PYTHON
