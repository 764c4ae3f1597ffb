#!/usr/bin/env bash
# make asan: the whole system and test suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer in its own build folder, then the whole suite
# run; any finding (a leak included) fails the test that made it.
#
#   scripts/asan.sh [BUILD-DIR] [CTEST-ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
shift $(( $# > 0 ? 1 : 0 )) || true
jobs=$(nproc 2>/dev/null || echo 2)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DTESSALINE_SANITIZE=ON
fi
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" -j "$jobs" --output-on-failure "$@"
