#!/usr/bin/env bash
# Builds the windows and the program (Debug) under AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs the window tests and the real program from start through
# the solids window to its end on an X server. Fails on any failing test or sanitizer report.
#   scripts/windows-sanitized.sh [build dir, default build-sanitize-windows]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build-sanitize-windows}"
window_tests=(test_volume test_shell test_guard test_info test_printing test_print_server)
program_runs=(guard_on_x_server_solids-close guard_on_x_server_solids-TERM)

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Debug -DSOLIDOS_SANITIZE=ON -DSOLIDOS_BENCH=OFF \
  >/dev/null
# Only what these runs need: the window tests, the program and the tool that closes its windows.
cmake --build "$build_dir" -j"$(nproc)" --target "${window_tests[@]}" Solidos close_window

suppressions="$PWD/scripts/sanitizer-leaks.supp"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$suppressions:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

names=$(IFS='|'; echo "${window_tests[*]}|${program_runs[*]}")
ctest --test-dir "$build_dir" --output-on-failure --timeout 600 -j"$(nproc)" -R "^($names)\$"
