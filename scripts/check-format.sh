#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format makes of it, by the
# rules of .clang-format at the root. `clang-format -i FILE` applies them.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run -Werror "${files[@]}"; then
    echo "Formatting differs from .clang-format in the files above: run clang-format -i on them." >&2
    exit 1
fi
echo "Formatting: ${#files[@]} C++ files follow .clang-format."
