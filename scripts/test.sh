#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the window-free engine, the windows,
# the display guard on a real X server, printing on a real print server; the engine again under
# AddressSanitizer/UndefinedBehaviorSanitizer with a bounded fuzzing run, and the windows and
# the program under the same sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/locales.sh
bash scripts/build.sh -DBUILD_TESTING=ON -DSOLIDOS_BENCH=ON -DSOLIDOS_WERROR=ON
ctest --test-dir build --output-on-failure --timeout 600
bash scripts/calc-sanitized.sh build-sanitize
bash scripts/windows-sanitized.sh build-sanitize-windows
# The engine for Windows: cross-built, tested under Wine, its results compared with Linux's.
bash scripts/windows-engine.sh build build-windows
