#!/usr/bin/env bash
# The download formatter's benchmark (make bench): generates a large
# synthetic download in the build folder, formats it in each layout through
# `tessaline format` and prints the throughput beside cat and GNU fmt -w 60
# on the same file, with the peak memory of each run.
#
# The runs go in rounds: each round runs cat, fmt and every formatter run
# once, one after the other, and each figure is the best of its rounds. A
# burst of other work on a shared machine then slows one round of every
# command alike instead of all the repetitions of one command, so it does
# not decide a comparison.
#
#   bench/run.sh BUILDDIR [MEGABYTES]     (default 100, or $BENCH_MB)
#   BENCH_ROUNDS=N                        rounds (default 5)
set -euo pipefail

build=${1:?usage: bench/run.sh BUILDDIR [MEGABYTES]}
megabytes=${2:-${BENCH_MB:-100}}
rounds=${BENCH_ROUNDS:-5}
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

names=("cat" "fmt -w 60")
commands=("--stdout $out cat $input" "--stdout $out fmt -w 60 $input")
for flags in "" "--drop-running-heads --drop-page-lines"; do
    for layout in 1 2 3; do
        names+=("tessaline format --layout $layout${flags:+ $flags}")
        commands+=("$tessaline format $flags --layout $layout --width 61 $input $out")
    done
done
names+=("tessaline format --layout 3 (10 MB)")
commands+=("$tessaline format --layout 3 $small $out")

declare -a bestSeconds bestRss bestCpu
for _ in $(seq "$rounds"); do
    for i in "${!commands[@]}"; do
        # shellcheck disable=SC2086
        read -r seconds rss status cpu < <("$build/bench/measure_run" ${commands[$i]})
        if [ "$status" != 0 ]; then
            echo "bench: '${commands[$i]}' exited with $status" >&2
            exit 1
        fi
        if [ -z "${bestSeconds[$i]:-}" ] || awk "BEGIN{exit !($seconds < ${bestSeconds[$i]})}"; then
            bestSeconds[$i]=$seconds
            bestRss[$i]=$rss
            bestCpu[$i]=$cpu
        fi
    done
done

fmtSeconds=${bestSeconds[1]}
last=$((${#commands[@]} - 1))
echo "Formatter benchmark: $(awk "BEGIN{printf \"%.1f\", $bytes/1048576}") MB synthetic download ($input), best of $rounds rounds"
echo "(seconds: wall clock; cpu: user and system; x fmt: throughput against fmt -w 60, by wall clock)"
printf "%-68s %8s %8s %8s %12s %7s\n" "run" "seconds" "cpu" "MB/s" "peak RSS" "x fmt"
slowest=0
for i in $(seq 0 $((last - 1))); do
    awk -v n="${names[$i]}" -v s="${bestSeconds[$i]}" -v r="${bestRss[$i]}" -v c="${bestCpu[$i]}" -v b="$bytes" -v f="$fmtSeconds" \
        'BEGIN{printf "%-68s %8.3f %8.3f %8.1f %8d KiB %7.2f\n", n, s, c, b/1048576/s, r, f/s}'
    if [ "$i" -ge 2 ]; then
        slowest=$(awk -v a="$slowest" -v b="${bestSeconds[$i]}" 'BEGIN{print (b > a) ? b : a}')
    fi
done

echo
echo "Peak memory of tessaline format --layout 3: ${bestRss[$last]} KiB on 10 MB, ${bestRss[4]} KiB on ${megabytes} MB"
awk -v f="$fmtSeconds" -v s="$slowest" \
    'BEGIN{r=f/s; printf "Slowest formatter run: %.2fx the throughput of fmt -w 60 (target 3x: %s)\n", r, (r >= 3) ? "met" : "not met"}'
rm -f "$out"
