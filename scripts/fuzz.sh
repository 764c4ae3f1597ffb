#!/usr/bin/env bash
# make fuzz: builds the fuzz targets with clang's libFuzzer (AddressSanitizer
# and UndefinedBehaviorSanitizer on) in their own build folder and runs each
# for SECONDS seconds, starting from its stored corpus. New inputs go to
# <build>/fuzz-corpus/<target>, crashes to <build>/fuzz-findings/<target>;
# a crash fails the run. A crashing input belongs in the target's stored
# corpus once fixed, so the test suite replays it for ever.
#
#   scripts/fuzz.sh [BUILD-DIR] [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-60}
shift $(( $# > 2 ? 2 : $# )) || true
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DTESSALINE_FUZZ=ON -DBUILD_TESTING=OFF
fi
cmake --build "$build" --target fuzz_targets -j "$(nproc 2>/dev/null || echo 2)"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$build"/fuzz/*.corpus; do targets+=("$(basename "$f" .corpus)"); done
fi
failed=0
for t in "${targets[@]}"; do
  corpus=$(cat "$build/fuzz/$t.corpus")
  work="$build/fuzz-corpus/$t"
  findings="$build/fuzz-findings/$t"
  mkdir -p "$work" "$findings"
  echo "== $t: ${seconds}s from $corpus"
  if ! "$build/fuzz/$t" -max_total_time="$seconds" -artifact_prefix="$findings/" -print_final_stats=1 \
       "$work" "$corpus" 2>"$build/fuzz-findings/$t.log"; then
    echo "$t: a crash, see $findings and $build/fuzz-findings/$t.log"
    failed=1
  else
    grep -E "stat::number_of_executed_units|cov:" "$build/fuzz-findings/$t.log" | tail -2 || true
  fi
done
exit $failed
