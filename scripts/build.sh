#!/usr/bin/env bash
# Configures and builds in build/; extra arguments are CMake options, e.g. -DBUILD_TESTING=OFF
# for the program alone, or -DSOLIDOS_BENCH=ON for the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j"$(nproc)"
