#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every test: the window-free
# engine, the windows, the display guard on real X servers and on weston, printing on a real
# print server, the package; then the engine under AddressSanitizer/UndefinedBehaviorSanitizer
# with a bounded fuzzing run, the windows and the program under the same sanitizers, and the
# program built for Windows with its installer and tested under Wine.
# Three jobs share the machine. Qt for Windows, the longest on a machine without its cache, is
# built in the background at a lower priority from the start. Once the Linux build is done, the
# Linux tests and the engine's sanitized build run in the background too, while the Windows
# part waits for Qt for Windows, then builds and runs under Wine: much of either is spent
# waiting (for Orca, for Wine, for the fuzzing's minute on one core). The windows' sanitized run
# goes with the part that ends sooner (below). Each background job writes its own log
# in build-logs/. Each phase prints a line with its time; a failing phase fails the command, a
# background job with the end of its log.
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

# in_background NAME COMMAND...: runs the command in a process group of its own, ended as a
# whole when this command stops early, its output into build-logs/NAME.log.
declare -A background=()
in_background() {
    local name=$1
    shift
    setsid "$@" >"$logs/$name.log" 2>&1 &
    background[$name]=$!
}
# await NAME [LINES]: waits for the job; prints its phase lines and its time, or, when it failed,
# the last LINES lines of its log (40 unless said), and fails the command.
await() {
    local name=$1 lines=${2:-40} started=$SECONDS status=0
    wait "${background[$name]}" || status=$?
    unset "background[$name]"
    grep -a '^phase ' "$logs/$name.log" || true
    if ((status != 0)); then
        echo "$name FAILED (exit $status); the end of $logs/$name.log:"
        tail -n "$lines" "$logs/$name.log"
        exit "$status"
    fi
    echo "phase $name-wait: $((SECONDS - started)) s"
}
stop_background() {
    local job
    for job in "${background[@]}"; do kill -TERM -- "-$job" 2>/dev/null; done
    return 0
}
trap stop_background EXIT
trap 'exit 130' INT TERM HUP

phase deps bash scripts/deps.sh
# Every build below goes through ccache, whose cache lives beside Qt for Windows's: a second run
# compiles only what changed.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
# Qt's resource compiler writes each file's time into the resources: a new clone's files are
# new, and its resources would miss the cache. The last commit's time stands for them all.
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 1)}"
cache="${SOLIDOS_CACHE:-/var/cache/solidos}"
if mkdir -p "$cache/ccache" 2>/dev/null && [[ -w "$cache/ccache" ]]; then
    export CCACHE_DIR="$cache/ccache"
fi

# Qt for Windows: at once from its cache when it is there, else built. A session of its own is
# a scheduling group of its own where the kernel groups by session (autogroup), in which a
# process's nice value weighs only against its own group: the group is given the lower priority.
in_background windows-qt bash -c 'started=$SECONDS
    echo 10 2>/dev/null >/proc/self/autogroup || true
    nice -n 10 bash scripts/windows-qt.sh || exit
    echo "phase windows-qt (in the background): $((SECONDS - started)) s"'

phase format bash scripts/check-format.sh
phase locales bash scripts/locales.sh
phase linux-build bash scripts/build.sh -DBUILD_TESTING=ON -DSOLIDOS_BENCH=ON -DSOLIDOS_WERROR=ON

# The Linux tests, side by side: every test that starts a service runs as a user of its own
# (tests/fresh_user.sh). A failing test runs once more before it fails the command: the Orca
# walks now and then miss a window's announcement when focus comes back from a message box. Then the engine under the sanitizers; and the windows and the program
# under the sanitizers with whichever part ends sooner: this one while Qt for Windows is still
# being built, else the Windows part, which then takes as long as the Linux tests.
linux_part="phase linux-tests ctest --test-dir build --output-on-failure --timeout 600 -j$(nproc) --repeat until-pass:2
    phase calc-sanitized bash scripts/calc-sanitized.sh build-sanitize"
sanitized_windows="phase windows-sanitized bash scripts/windows-sanitized.sh build-sanitize-windows"
qt_ready=
if grep -qs '^phase windows-qt' "$logs/windows-qt.log"; then
    qt_ready=yes
else
    linux_part+="; $sanitized_windows"
fi
in_background linux bash -c "set -e; $(declare -f phase); $linux_part"

# The program for Windows: Qt for Windows (built once per machine), the program, its installer;
# its tests under Wine, its results compared with Linux's, the installer end to end.
await windows-qt
phase windows-build bash scripts/windows.sh build build-windows
phase windows-tests bash scripts/windows-tests.sh build build-windows
if [[ -n "$qt_ready" ]]; then $sanitized_windows; fi
await linux 200
echo "test command: $SECONDS s"
