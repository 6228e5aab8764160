#!/usr/bin/env bash
# Builds the calculation engine with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# runs its tests, then fuzzes it for a bounded time. Fails on any failing test or finding.
#   scripts/calc-sanitized.sh [build dir, default build-sanitize] 
# FUZZ_SECONDS sets the fuzzing time (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build-sanitize}"
fuzz_seconds="${FUZZ_SECONDS:-60}"

cmake -S . -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSOLIDOS_CALC_ONLY=ON -DSOLIDOS_SANITIZE=ON -DSOLIDOS_FUZZ=ON -DSOLIDOS_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j"$(nproc)"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$build_dir" --output-on-failure --timeout 600 -j"$(nproc)"

# The committed seeds are read; what the run finds goes to a corpus of the build directory.
corpus="$build_dir/fuzz-corpus"
log="$build_dir/fuzz.log"
mkdir -p "$corpus"
echo "Fuzzing the calculation for ${fuzz_seconds} s..."
status=0
"$build_dir/fuzz/calc_fuzz" -max_total_time="$fuzz_seconds" -timeout=10 -max_len=8192 \
  -print_final_stats=1 -artifact_prefix="$build_dir/fuzz-finding-" "$corpus" fuzz/corpus \
  >"$log" 2>&1 || status=$?
executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
if ((status != 0)); then
  tail -n 60 "$log"
  echo "Fuzzing FAILED after ${executions:-?} executions (exit $status); see $log and $build_dir/fuzz-finding-*"
  exit 1
fi
echo "Fuzzing: ${executions} executions in ${fuzz_seconds} s, no findings."
