#!/usr/bin/env bash
# Peak memory of a long retrieval whose script clears no records: 100 and
# then 10,000 screens of the same corpus (bench/retrieval.lua keep-records
# stop=N), so what differs between the runs is only what the run itself
# accumulates. The event log and the research client's transcript keep a
# bounded window, so the two peaks must lie within 10% of each other; the
# script fails (exit 1) when they do not.
#
#   bench/records_memory.sh BUILDDIR
set -euo pipefail

build=${1:?usage: bench/records_memory.sh BUILDDIR}
here=$(cd "$(dirname "$0")" && pwd)
tessaline="$build/host/tessaline"
cmake --build "$build" --target tessaline measure_run >/dev/null
work="$build/bench/work"
mkdir -p "$work"

peak() {
    local screens=$1 out="$work/records-$1.txt"
    read -r seconds rss status cpu < <("$build/bench/measure_run" --stdout "$out" \
        "$tessaline" run "$here/retrieval.lua" 100 100 keep-records "stop=$screens")
    if [ "$status" != 0 ]; then
        echo "bench: the retrieval of $screens screens exited with $status" >&2
        cat "$out" >&2
        exit 1
    fi
    sed 's/^/  /' "$out" >&2
    echo "$rss"
}

echo "Retrieval of 100 screens, records kept:" >&2
small=$(peak 100)
echo "Retrieval of 10,000 screens, records kept:" >&2
large=$(peak 10000)
awk -v a="$small" -v b="$large" 'BEGIN {
    growth = 100 * (b - a) / a
    printf "Peak RSS: %d KiB with 100 screens, %d KiB with 10,000 (%+.1f%%)\n", a, b, growth
    if (growth > 10) { print "bench: memory grows with the length of the run (more than 10%)"; exit 1 }
    print "flat within 10%"
}'
