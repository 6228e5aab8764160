#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every test: the window-free
# engine, the windows, the display guard on real X servers and on weston, printing on a real
# print server, the package; then the engine under AddressSanitizer/UndefinedBehaviorSanitizer
# with a bounded fuzzing run, the windows and the program under the same sanitizers, and the
# program built for Windows with its installer and tested under Wine.
# Qt for Windows, the longest job on a machine without its cache, is built in the background at a
# lower priority while the Linux part runs, into its own log (build-logs/windows-qt.log). Each
# phase prints a line with its time; a failing phase fails the command, the background job with
# the end of its log.
set -euo pipefail
cd "$(dirname "$0")/.."
logs=$PWD/build-logs
mkdir -p "$logs"

# phase NAME COMMAND...: runs the command, then prints "phase NAME: N s"; a failure ends the
# command with the command's status.
phase() {
    local name=$1 started=$SECONDS status=0
    shift
    "$@" || status=$?
    if ((status != 0)); then
        echo "phase $name FAILED (exit $status) after $((SECONDS - started)) s"
        exit "$status"
    fi
    echo "phase $name: $((SECONDS - started)) s"
}

phase deps bash scripts/deps.sh
# Every build below goes through ccache: a second run compiles only what changed.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true

# Qt for Windows in the background: at once from its cache when it is there, else built. The
# job runs in a process group of its own, ended as a whole when the command stops early, and
# records its own time, since it ends while the Linux part runs.
qt_log=$logs/windows-qt.log
qt_seconds=$logs/windows-qt.seconds
rm -f "$qt_seconds"
setsid bash -c 'started=$SECONDS; nice -n 10 bash scripts/windows-qt.sh || exit
    echo "$((SECONDS - started))" >"$1"' windows-qt "$qt_seconds" >"$qt_log" 2>&1 &
qt_job=$!
stop_qt_job() {
    [[ -n "$qt_job" ]] && kill -TERM -- "-$qt_job" 2>/dev/null
    return 0
}
trap stop_qt_job EXIT
trap 'exit 130' INT TERM HUP

await_qt_job() {
    local status=0
    wait "$qt_job" || status=$?
    qt_job=
    if ((status != 0)); then
        echo "Qt for Windows FAILED (exit $status); the end of $qt_log:"
        tail -n 40 "$qt_log"
        exit "$status"
    fi
    echo "phase windows-qt (in the background): $(cat "$qt_seconds") s"
}

phase format bash scripts/check-format.sh
phase locales bash scripts/locales.sh
phase linux-build bash scripts/build.sh -DBUILD_TESTING=ON -DSOLIDOS_BENCH=ON -DSOLIDOS_WERROR=ON
# Every test that starts a service runs as a user of its own (tests/fresh_user.sh): side by side.
phase linux-tests ctest --test-dir build --output-on-failure --timeout 600 -j"$(nproc)"
phase calc-sanitized bash scripts/calc-sanitized.sh build-sanitize
phase windows-sanitized bash scripts/windows-sanitized.sh build-sanitize-windows
# The program for Windows: Qt for Windows (built once per machine), the program, its installer;
# its tests under Wine, its results compared with Linux's, the installer end to end.
phase windows-qt-wait await_qt_job
phase windows-build bash scripts/windows.sh build build-windows
phase windows-tests bash scripts/windows-tests.sh build build-windows
