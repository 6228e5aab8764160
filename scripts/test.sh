#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every test: the window-free
# engine, the windows, the display guard on real X servers and on weston, printing on a real
# print server, the package; then the engine under AddressSanitizer/UndefinedBehaviorSanitizer
# with a bounded fuzzing run, the windows and the program under the same sanitizers, and the
# program built for Windows with its installer and tested under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/check-format.sh
# Every build below goes through ccache: a second run compiles only what changed.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
bash scripts/locales.sh
bash scripts/build.sh -DBUILD_TESTING=ON -DSOLIDOS_BENCH=ON -DSOLIDOS_WERROR=ON
ctest --test-dir build --output-on-failure --timeout 600
bash scripts/calc-sanitized.sh build-sanitize
bash scripts/windows-sanitized.sh build-sanitize-windows
# The program for Windows: Qt for Windows (built once per machine), the program, its installer;
# its tests under Wine, its results compared with Linux's, the installer end to end.
bash scripts/windows.sh build build-windows
bash scripts/windows-tests.sh build build-windows
