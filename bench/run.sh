#!/usr/bin/env bash
# The download formatter's benchmark (make bench): generates a large
# synthetic download in the build folder, formats it in each layout through
# `tessaline format` and prints the throughput beside cat and GNU fmt -w 60
# on the same file, with the peak memory of each run. Each figure is the
# best of three runs.
#
#   bench/run.sh BUILDDIR [MEGABYTES]     (default 100, or $BENCH_MB)
set -euo pipefail

build=${1:?usage: bench/run.sh BUILDDIR [MEGABYTES]}
megabytes=${2:-${BENCH_MB:-100}}
runs=3
tessaline="$build/host/tessaline"
cmake --build "$build" --target tessaline make_download measure_run >/dev/null

work="$build/bench/work"
mkdir -p "$work"
input="$work/download-${megabytes}mb.txt"
small="$work/download-10mb.txt"
[ -s "$input" ] || "$build/bench/make_download" "$input" "$megabytes"
[ -s "$small" ] || "$build/bench/make_download" "$small" 10
bytes=$(stat -c %s "$input")
out="$work/out.txt"

# best NAME [--stdout FILE] COMMAND...: prints "seconds rss_kib" of the fastest run.
best() {
    local bestSeconds="" bestRss=""
    for _ in $(seq "$runs"); do
        read -r seconds rss status < <("$build/bench/measure_run" "$@")
        if [ "$status" != 0 ]; then
            echo "bench: '$*' exited with $status" >&2
            exit 1
        fi
        if [ -z "$bestSeconds" ] || awk "BEGIN{exit !($seconds < $bestSeconds)}"; then
            bestSeconds=$seconds
            bestRss=$rss
        fi
    done
    echo "$bestSeconds $bestRss"
}

read -r catSeconds catRss < <(best --stdout "$out" cat "$input")
read -r fmtSeconds fmtRss < <(best --stdout "$out" fmt -w 60 "$input")

echo "Formatter benchmark: $(awk "BEGIN{printf \"%.1f\", $bytes/1048576}") MB synthetic download ($input), best of $runs"
printf "%-52s %8s %9s %10s %9s\n" "run" "seconds" "MB/s" "peak RSS" "x fmt"
row() {
    local name=$1 seconds=$2 rss=$3
    awk -v n="$name" -v s="$seconds" -v r="$rss" -v b="$bytes" -v f="$fmtSeconds" \
        'BEGIN{printf "%-52s %8.3f %9.1f %7d KiB %9.2f\n", n, s, b/1048576/s, r, f/s}'
}
row "cat" "$catSeconds" "$catRss"
row "fmt -w 60" "$fmtSeconds" "$fmtRss"

slowest=0
for flags in "" "--drop-running-heads --drop-page-lines"; do
    for layout in 1 2 3; do
        # shellcheck disable=SC2086
        read -r seconds rss < <(best "$tessaline" format $flags --layout "$layout" --width 61 "$input" "$out")
        row "tessaline format --layout $layout ${flags}" "$seconds" "$rss"
        slowest=$(awk -v a="$slowest" -v b="$seconds" 'BEGIN{print (b > a) ? b : a}')
    done
done

read -r smallSeconds smallRss < <(best "$tessaline" format --layout 3 "$small" "$out")
read -r largeSeconds largeRss < <(best "$tessaline" format --layout 3 "$input" "$out")
echo
echo "Peak memory of tessaline format --layout 3: ${smallRss} KiB on 10 MB, ${largeRss} KiB on ${megabytes} MB"
awk -v f="$fmtSeconds" -v s="$slowest" \
    'BEGIN{r=f/s; printf "Slowest formatter run: %.2fx the throughput of fmt -w 60 (target 3x: %s)\n", r, (r >= 3) ? "met" : "not met"}'
rm -f "$out"
