#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the window-free engine, the windows,
# the display guard on a real X server, printing on a real print server, and the engine
# again under AddressSanitizer/UndefinedBehaviorSanitizer with a bounded fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh -DBUILD_TESTING=ON -DSOLIDOS_BENCH=ON -DSOLIDOS_WERROR=ON
ctest --test-dir build --output-on-failure --timeout 600
bash scripts/calc-sanitized.sh build-sanitize
# The engine for Windows: cross-built, tested under Wine, its results compared with Linux's.
bash scripts/windows-engine.sh build build-windows
