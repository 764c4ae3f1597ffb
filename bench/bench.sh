#!/usr/bin/env bash
# make bench: every speed and memory target of the system, measured side by
# side in one run, in one table (figure, its peer, the ratio, the target).
# Exits 1 when a target is missed. Whole runs are timed with hyperfine and
# their peak memory and context switches read with GNU time; what happens
# inside a run is measured by the Google Benchmark programme
# tessaline_benchmarks (bench/micro/).
#
#   bench/bench.sh BUILDDIR
#   BENCH_MB=N       the formatter's download, in megabytes (default 100)
#   BENCH_RUNS=N     runs of each whole-run command (default 3)
#   BENCH_QUICK=1    a quick look: 1,000 screens, 10 MB, the micro benchmarks briefly
set -euo pipefail

build=${1:?usage: bench/bench.sh BUILDDIR}
here=$(cd "$(dirname "$0")" && pwd)
runs=${BENCH_RUNS:-3}
megabytes=${BENCH_MB:-100}
docs=100
if [ -n "${BENCH_QUICK:-}" ]; then megabytes=10; docs=10; fi
screens=100
tessaline="$build/host/tessaline"
for tool in hyperfine /usr/bin/time fmt; do
    command -v "$tool" >/dev/null || { echo "bench: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }
done
cmake --build "$build" --target tessaline make_download tessaline_benchmarks screen_frame_bench >/dev/null

work="$build/bench/work"
mkdir -p "$work"
table="$work/table.txt"
: > "$table"
missed=0

# row FIGURE VALUE PEER RATIO TARGET MET(yes/no/-)
row() {
    printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" "$5" "$6" >> "$table"
    [ "$6" != no ] || missed=1
}
# check VALUE OP LIMIT: "yes" or "no"
check() { awk -v v="$1" -v l="$3" -v op="$2" 'BEGIN{ok = (op == "<=") ? (v <= l) : (v >= l); print ok ? "yes" : "no"}'; }
# Mean seconds of one hyperfine command.
timeRun() {
    local name=$1; shift
    hyperfine --style none --runs "$runs" --warmup 1 --export-csv "$work/$name.csv" "$@" >/dev/null
    awk -F, 'NR == 2 {print $2}' "$work/$name.csv"
}
# Peak RSS (KiB) and context switches of one run, from GNU time.
peakOf() { /usr/bin/time -f '%M %c %w' -o "$work/time.txt" "$@" >/dev/null 2>&1; cat "$work/time.txt"; }

echo "bench: retrieval" >&2
total=$((docs * screens))
retrieval="$tessaline run $here/retrieval.lua"
shipped=$(timeRun retrieval "$retrieval $docs $screens timed")
busyless=$(timeRun retrieval-never-busy "$retrieval $docs $screens never-busy timed")
$retrieval "$docs" "$screens" > "$work/retrieval.out"
perScreen=$(awk '/^per screen: [0-9.]+ DDE/ {print $3}' "$work/retrieval.out")
read -r _ involuntary voluntary < <(peakOf $retrieval "$docs" "$screens")
# Memory: one corpus, a short and a long run that keep their records (the
# event log and the transcript bound themselves), so only what the run
# itself accumulates differs.
read -r rssShort _ _ < <(peakOf $retrieval "$docs" "$screens" keep-records stop=100)
read -r rssLong _ _ < <(peakOf $retrieval "$docs" "$screens" keep-records "stop=$total")
us=$(awk -v s="$shipped" -v n="$total" 'BEGIN{printf "%.0f", 1e6 * s / n}')
row "retrieval: wall time a screen (us)" "$us" "-" "-" "<= 200" "$(check "$us" "<=" 200)"
us=$(awk -v s="$busyless" -v n="$total" 'BEGIN{printf "%.0f", 1e6 * s / n}')
row "retrieval, never-BUSY client: wall time a screen (us)" "$us" "-" "-" "<= 100" "$(check "$us" "<=" 100)"
if [ "$total" -eq 10000 ]; then
    s=$(awk -v s="$shipped" 'BEGIN{printf "%.2f", s}')
    row "retrieval: 10,000 screens, whole run (s)" "$s" "-" "-" "< 3" "$(check "$s" "<=" 2.999)"
fi
cs=$(awk -v a="$involuntary" -v b="$voluntary" -v t="$perScreen" -v n="$total" 'BEGIN{printf "%.3f", (a + b) / (t * n)}')
row "retrieval: OS context switches a DDE transaction" "$cs" "-" "-" "<= 3" "$(check "$cs" "<=" 3)"
ratio=$(awk -v a="$rssLong" -v b="$rssShort" 'BEGIN{printf "%.2f", a / b}')
row "retrieval: peak memory, $total screens, records kept (KiB)" "$rssLong" "100 screens: $rssShort" "$ratio" "flat: <= 1.10" "$(check "$ratio" "<=" 1.10)"

echo "bench: micro benchmarks" >&2
input="$work/download-${megabytes}mb.txt"
small="$work/download-10mb.txt"
[ -s "$input" ] || "$build/bench/make_download" "$input" "$megabytes"
[ -s "$small" ] || "$build/bench/make_download" "$small" 10
minTime=${BENCH_QUICK:+0.05}
# Each micro figure is the median of three repetitions: a burst of other
# work on a shared machine moves one of them, not the figure.
TESSALINE_BENCH_DOWNLOAD="$small" "$build/bench/tessaline_benchmarks" --benchmark_format=csv \
    --benchmark_min_time="${minTime:-0.5}" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    2>/dev/null > "$work/micro.csv"
# micro NAME COLUMN: a column of one benchmark's median row (names quoted in the CSV)
micro() { awk -F, -v n="\"$1_median\"" -v c="$2" '$1 == n {print $c}' "$work/micro.csv"; }
# A counter's column by its header name.
counterColumn() { head -1 "$work/micro.csv" | tr -d '"' | tr ',' '\n' | grep -nx "$1" | cut -d: -f1; }
sw=$(counterColumn switches)
row "hand-off between two tasks (ns)" "$(micro BM_TaskHandOff 3 | xargs printf '%.0f')" "-" "-" "-" "-"
row "task switches a hand-off" "$(micro BM_TaskHandOff "$sw")" "-" "-" "-" "-"
row "DDE request answered by a server task (ns)" "$(micro BM_DdeRequest 3 | xargs printf '%.0f')" "-" "-" "-" "-"
t=$(micro BM_DdeRequest "$sw")
row "task switches a DDE transaction" "$t" "-" "-" "<= 3" "$(check "$t" "<=" 3)"
row "solid fill of a 500x360 box (ns)" "$(micro BM_SolidFill 3 | xargs printf '%.0f')" "-" "-" "-" "-"
row "80 glyphs painted (ns)" "$(micro BM_GlyphLine 3 | xargs printf '%.0f')" "-" "-" "-" "-"
row "DOS path mapped, as spelled (ns)" "$(micro BM_HostPath/as_spelled 3 | xargs printf '%.0f')" "-" "-" "-" "-"
row "DOS path mapped, other case (ns)" "$(micro BM_HostPath/other_case 3 | xargs printf '%.0f')" "-" "-" "-" "-"
first=$(micro "BM_FirstSessionStart/iterations:30/manual_time" 3 | xargs printf '%.0f')
next=$(micro "BM_NextSessionStart/manual_time" 3 | xargs printf '%.0f')
row "session start, first in a machine: QUIRADIALOG to dialog shown (us)" "$first" "-" "-" "< 3000" "$(check "$first" "<=" 2999)"
row "session start, later ones (us)" "$next" "-" "-" "< 1000" "$(check "$next" "<=" 999)"
"$build/bench/screen_frame_bench" --benchmark_format=csv --benchmark_min_time="${minTime:-0.5}" 2>/dev/null \
    > "$work/screen-frame.csv"
frame=$(awk -F, '$1 == "\"WholeScreenFrame\"" {printf "%.2f", $3}' "$work/screen-frame.csv")
row "desktop: a whole-screen frame (ms)" "$frame" "-" "-" "< 2" "$(check "$frame" "<=" 1.999)"
for layout in 1 2 3; do
    for flags in 0 1 2 4 8; do
        v=$(micro "BM_Format/layout:$layout/flags:$flags" 3 | xargs printf '%.1f')
        row "formatter in process, 10 MB, layout $layout, flag bits $flags (ms)" "$v" "-" "-" "-" "-"
    done
done

echo "bench: formatter" >&2
out="$work/format-out.txt"
commands=("fmt -w 60 $input")
names=("fmt -w 60")
for layout in 1 2 3; do
    for bits in $(seq 0 15); do
        flags=""
        (( bits & 1 )) && flags+=" --body-only"
        (( bits & 2 )) && flags+=" --drop-running-heads"
        (( bits & 4 )) && flags+=" --drop-page-lines"
        (( bits & 8 )) && flags+=" --document-id-line"
        commands+=("$tessaline format$flags --layout $layout --width 61 $input $out")
        names+=("format --layout $layout${flags}")
    done
done
hyperfine --style none --runs "$runs" --warmup 1 --export-csv "$work/format.csv" "${commands[@]}" >/dev/null
fmtSeconds=$(awk -F, 'NR == 2 {print $2}' "$work/format.csv")
fmtMs=$(awk -v s="$fmtSeconds" 'BEGIN{printf "%.0f", 1000 * s}')
for i in $(seq 1 $((${#commands[@]} - 1))); do
    seconds=$(awk -F, -v r=$((i + 2)) 'NR == r {print $2}' "$work/format.csv")
    ms=$(awk -v s="$seconds" 'BEGIN{printf "%.0f", 1000 * s}')
    ratio=$(awk -v f="$fmtSeconds" -v s="$seconds" 'BEGIN{printf "%.2f", f / s}')
    row "${names[$i]}, $megabytes MB (ms)" "$ms" "fmt -w 60: $fmtMs" "$ratio" ">= 4" "$(check "$ratio" ">=" 4)"
done
read -r rssBig _ _ < <(peakOf "$tessaline" format --layout 3 --drop-running-heads "$input" "$out")
read -r rssSmall _ _ < <(peakOf "$tessaline" format --layout 3 --drop-running-heads "$small" "$out")
ratio=$(awk -v a="$rssBig" -v b="$rssSmall" 'BEGIN{printf "%.2f", a / b}')
row "formatter peak memory, $megabytes MB (KiB)" "$rssBig" "10 MB: $rssSmall" "$ratio" "flat: <= 1.10" "$(check "$ratio" "<=" 1.10)"
rm -f "$out"

echo "bench: whole-document check" >&2
"$here/check_citations.sh" "$build" > "$work/check.out"
perAuthority=$(sed -n 's/.*wall clock: .* s (\([0-9.]*\) ms an authority).*/\1/p' "$work/check.out")
row "whole-document check, 200 citations: wall time an authority (ms)" "$perAuthority" "-" "-" "-" "-"

echo "bench: test suite" >&2
suite=$(timeRun ctest "ctest --test-dir $build -j $(nproc)")
s=$(awk -v s="$suite" 'BEGIN{printf "%.1f", s}')
row "whole ctest, -j $(nproc) (s)" "$s" "-" "-" "< 8" "$(check "$s" "<=" 7.99)"

echo
awk -F'\t' 'BEGIN{printf "%-96s %10s %22s %7s %14s %4s\n", "figure", "value", "peer", "ratio", "target", "met"}
            {printf "%-96s %10s %22s %7s %14s %4s\n", $1, $2, $3, $4, $5, $6}' "$table"
echo
if [ "$missed" -ne 0 ]; then
    echo "bench: some targets are missed (met: no)"
    exit 1
fi
echo "bench: every target is met"
