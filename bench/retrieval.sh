#!/usr/bin/env bash
# The retrieval benchmark (make bench): a long citation retrieval against the
# research client stand-in (bench/retrieval.lua), once with few documents and
# once with many of the same length, so the figures per screen and the peak
# memory of the two can be set side by side.
#
#   bench/retrieval.sh BUILDDIR [DOCS [SCREENS]]     (default 100 documents of 100 screens)
set -euo pipefail

build=${1:?usage: bench/retrieval.sh BUILDDIR [DOCS [SCREENS]]}
docs=${2:-100}
screens=${3:-100}
few=$(( docs / 10 > 0 ? docs / 10 : 1 ))
here=$(cd "$(dirname "$0")" && pwd)
tessaline="$build/host/tessaline"
cmake --build "$build" --target tessaline measure_run >/dev/null
work="$build/bench/work"
mkdir -p "$work"

run() {
    local n=$1 out="$work/retrieval-$1.txt"
    read -r seconds rss status cpu < <("$build/bench/measure_run" --stdout "$out" "$tessaline" run "$here/retrieval.lua" "$n" "$screens")
    if [ "$status" != 0 ]; then
        echo "bench: the retrieval of $n documents exited with $status" >&2
        cat "$out" >&2
        exit 1
    fi
    echo "Retrieval of $n documents of $screens screens:"
    sed 's/^/  /' "$out"
    awk -v s="$seconds" -v c="$cpu" -v r="$rss" -v n="$((n * screens))" \
        'BEGIN{printf "  wall clock: %.2f s (%.3f ms a screen), cpu %.2f s, peak RSS %d KiB\n", s, 1000*s/n, c, r}'
    echo "$rss" > "$work/retrieval-$n.rss"
}

run "$few"
run "$docs"
echo
echo "Peak RSS: $(cat "$work/retrieval-$few.rss") KiB with $few documents, $(cat "$work/retrieval-$docs.rss") KiB with $docs"
echo "(what grows is the research client stand-in's corpus, which holds every document; the run forgets"
echo " its transcript and event log as it counts them; the system's own memory is the peak of live global"
echo " blocks above)"
