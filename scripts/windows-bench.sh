#!/usr/bin/env bash
# Runs the benchmarks of Sólidos for Windows (scripts/windows.sh builds them) under Wine, as
# scripts/windows-tests.sh runs the tests: the worked answer's sheet (saving the torus's PDF in
# 3D, copying it, each sheet's PDF size) and the solid's view (a turning frame, a switch of
# views), medians of nine runs, each with the machine's load average before it.
#   scripts/windows-bench.sh [Windows build dir, default build-windows]
set -euo pipefail
cd "$(dirname "$0")/.."
windows_build="${1:-build-windows}"

source tests/windows/wine_session.sh
start_wine_session "$windows_build"

sheets=$(mktemp -d)
trap '"$WINESERVER" -k || true; stop_x_server; rm -rf "$sheets"' EXIT
for bench in sheet_bench solid_view_bench; do
    echo "Load average: $(cut -d ' ' -f 1-3 /proc/loadavg)"
    SOLIDOS_SHEET_FOLDER="Z:$sheets" "$WINE" "$windows_build/bench/$bench.exe" -median 9 |
        tr -d '\r'
done
