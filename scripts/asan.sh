#!/usr/bin/env bash
# make asan: the whole system and test suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer in its own build folder, then the whole suite
# run; any finding (a leak included) fails the test that made it.
#
# --ci builds and runs only the subset CI has time for on two cores: the
# kernel (tasks, memory, files, profiles), the resource scripts, the search
# composition and the saved searches, with the replays of their fuzz
# targets. The rest of the system needs `make asan` before a landing.
#
#   scripts/asan.sh [--ci] [BUILD-DIR] [CTEST-ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."
ci=0
if [ "${1:-}" = "--ci" ]; then ci=1; shift; fi
build=${1:-build-asan}
shift $(( $# > 0 ? 1 : 0 )) || true
jobs=$(nproc 2>/dev/null || echo 2)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DTESSALINE_SANITIZE=ON
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
if [ $ci -eq 1 ]; then
  subset=(platform_kernel_tests kernel_ansi_tests kernel_profile_tests platform_resources_tests core_search_tests
          core_saved_search_tests profile_fuzz resource_script_fuzz search_composition_fuzz saved_value_fuzz)
  cmake --build "$build" -j "$jobs" --target "${subset[@]}"
  pattern=$(IFS='|'; echo "^(${subset[*]})$" | sed -E 's/\|([a-z_]+_fuzz)/|fuzz_\1/g; s/\(([a-z_]+_fuzz)/(fuzz_\1/')
  ctest --test-dir "$build" -j "$jobs" --output-on-failure -R "$pattern" "$@"
else
  cmake --build "$build" -j "$jobs"
  # The desktop's tests open a real window: the display libraries (D-Bus,
  # the GL drivers, dlclosed before the leak check) keep blocks of their own
  # to the end, outside our code, so those tests run without the leak check;
  # what the machine hands out is counted by its accounting there too.
  ctest --test-dir "$build" -j "$jobs" --output-on-failure -E '^desktop_' "$@"
  ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" ctest --test-dir "$build" -j "$jobs" --output-on-failure -R '^desktop_' "$@"
fi
