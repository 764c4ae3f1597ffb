#!/usr/bin/env bash
# Lays out the given C++ files (default: those changed against main) as
# .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
fmt=$(command -v clang-format-14 || command -v clang-format)
if [ $# -eq 0 ]; then
    mapfile -t files < <(git diff --name-only --diff-filter=d main -- '*.cpp' '*.h')
else
    files=("$@")
fi
[ ${#files[@]} -eq 0 ] || "$fmt" --style=file -i "${files[@]}"
