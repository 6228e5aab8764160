#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. On a machine with no display
# (neither DISPLAY nor WAYLAND_DISPLAY), it starts a virtual 1024x768 X display of its own, runs
# the program there, shows it through VNC on localhost and a screenshot file it keeps refreshing,
# and stops all of that when the program ends.
# SOLIDOS_SCREEN_FILE sets the screenshot file (default /tmp/solidos-screen.png).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
bash scripts/build.sh -DBUILD_TESTING=OFF

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec build/app/Solidos "$@"
fi

echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): starting a virtual 1024 × 768 X display."
screen_file=${SOLIDOS_SCREEN_FILE:-/tmp/solidos-screen.png}
work=$(mktemp -d /tmp/solidos-start.XXXXXX)
started=()
stop_started() {
    local index
    for ((index = ${#started[@]} - 1; index >= 0; --index)); do
        kill "${started[index]}" 2>/dev/null || true
        wait "${started[index]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop_started EXIT
trap 'exit 130' INT TERM HUP

# The helpers get sessions of their own, so that Ctrl+C reaches none of them: they are stopped
# after the program, which thus ends normally on a display that is still there.
# -displayfd: the server picks a free display number and writes it when it accepts connections.
setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
started+=($!)
for ((tries = 0; tries < 100; ++tries)); do
    [[ -s "$work/display" ]] && break
    if ! kill -0 "${started[0]}" 2>/dev/null; then
        cat "$work/xvfb.log" >&2
        echo "Xvfb did not start." >&2
        exit 1
    fi
    sleep 0.1
done
[[ -s "$work/display" ]] || { echo "Xvfb gave no display number." >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

setsid x11vnc -localhost -display "$DISPLAY" -forever -shared -nopw -quiet \
    >"$work/x11vnc.out" 2>"$work/x11vnc.log" &
started+=($!)
vnc_port=
for ((tries = 0; tries < 100; ++tries)); do
    vnc_port=$(sed -n 's/^PORT=//p' "$work/x11vnc.out")
    [[ -n "$vnc_port" ]] && break
    kill -0 "${started[1]}" 2>/dev/null || break
    sleep 0.1
done

refresh_screen() {
    trap 'kill $! 2>/dev/null; exit 0' TERM
    while true; do
        import -display "$DISPLAY" -window root "png:$screen_file.new" 2>/dev/null &&
            mv -f "$screen_file.new" "$screen_file"
        sleep 2 &
        wait $!
    done
}
export screen_file
export -f refresh_screen
setsid bash -c refresh_screen &
started+=($!)

if [[ -n "$vnc_port" ]]; then
    vnc="a VNC viewer on localhost:$vnc_port (x11vnc, this machine only)"
else
    vnc="no VNC (x11vnc did not start: $(tail -n 1 "$work/x11vnc.log"))"
fi
echo "Sólidos runs on display $DISPLAY. To see it: $vnc, or the screenshot $screen_file, refreshed every 2 s. Ctrl+C ends it."

# In the background, so that a signal to this script is handled at once: the program is the
# first thing stopped.
build/app/Solidos "$@" &
started+=($!)
status=0
wait "${started[-1]}" || status=$?
unset 'started[-1]'
exit "$status"
