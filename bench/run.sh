#!/usr/bin/env bash
# The download formatter's benchmark (make bench): generates a large
# synthetic download in the build folder, formats it in each layout through
# `tessaline format` and prints the throughput beside cat and GNU fmt -w 60
# on the same file, with the peak memory of each run. Each figure is the
# best of five runs, so a burst of other work on a shared machine does not
# decide a figure.
#
#   bench/run.sh BUILDDIR [MEGABYTES]     (default 100, or $BENCH_MB)
set -euo pipefail

build=${1:?usage: bench/run.sh BUILDDIR [MEGABYTES]}
megabytes=${2:-${BENCH_MB:-100}}
runs=5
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

# best [--stdout FILE] COMMAND...: prints "seconds rss_kib cpu_seconds" of the fastest run.
best() {
    local bestSeconds="" bestRss="" bestCpu=""
    for _ in $(seq "$runs"); do
        read -r seconds rss status cpu < <("$build/bench/measure_run" "$@")
        if [ "$status" != 0 ]; then
            echo "bench: '$*' exited with $status" >&2
            exit 1
        fi
        if [ -z "$bestSeconds" ] || awk "BEGIN{exit !($seconds < $bestSeconds)}"; then
            bestSeconds=$seconds
            bestRss=$rss
            bestCpu=$cpu
        fi
    done
    echo "$bestSeconds $bestRss $bestCpu"
}

read -r catSeconds catRss catCpu < <(best --stdout "$out" cat "$input")
read -r fmtSeconds fmtRss fmtCpu < <(best --stdout "$out" fmt -w 60 "$input")

echo "Formatter benchmark: $(awk "BEGIN{printf \"%.1f\", $bytes/1048576}") MB synthetic download ($input), best of $runs"
echo "(seconds: wall clock; cpu: user and system; x fmt: throughput against fmt -w 60, by wall clock)"
printf "%-68s %8s %8s %8s %12s %7s\n" "run" "seconds" "cpu" "MB/s" "peak RSS" "x fmt"
row() {
    local name=$1 seconds=$2 rss=$3 cpu=$4
    awk -v n="$name" -v s="$seconds" -v r="$rss" -v c="$cpu" -v b="$bytes" -v f="$fmtSeconds" \
        'BEGIN{printf "%-68s %8.3f %8.3f %8.1f %8d KiB %7.2f\n", n, s, c, b/1048576/s, r, f/s}'
}
row "cat" "$catSeconds" "$catRss" "$catCpu"
row "fmt -w 60" "$fmtSeconds" "$fmtRss" "$fmtCpu"

slowest=0
for flags in "" "--drop-running-heads --drop-page-lines"; do
    for layout in 1 2 3; do
        # shellcheck disable=SC2086
        read -r seconds rss cpu < <(best "$tessaline" format $flags --layout "$layout" --width 61 "$input" "$out")
        row "tessaline format --layout $layout ${flags}" "$seconds" "$rss" "$cpu"
        slowest=$(awk -v a="$slowest" -v b="$seconds" 'BEGIN{print (b > a) ? b : a}')
    done
done

read -r _ smallRss _ < <(best "$tessaline" format --layout 3 "$small" "$out")
read -r _ largeRss _ < <(best "$tessaline" format --layout 3 "$input" "$out")
echo
echo "Peak memory of tessaline format --layout 3: ${smallRss} KiB on 10 MB, ${largeRss} KiB on ${megabytes} MB"
awk -v f="$fmtSeconds" -v s="$slowest" \
    'BEGIN{r=f/s; printf "Slowest formatter run: %.2fx the throughput of fmt -w 60 (target 3x: %s)\n", r, (r >= 3) ? "met" : "not met"}'
rm -f "$out"
