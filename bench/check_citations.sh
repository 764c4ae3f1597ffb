#!/usr/bin/env bash
# The whole-document check benchmark (make bench): a document of CITATIONS
# citations (default 200) checked against the generated sample service
# (bench/check_citations.lua), with the DDE transactions and virtual time
# per authority the script counts, and the wall clock, cpu time and peak
# memory of the whole run measured around it by GNU time.
#
#   bench/check_citations.sh BUILDDIR [CITATIONS]
set -euo pipefail

build=${1:?usage: bench/check_citations.sh BUILDDIR [CITATIONS]}
citations=${2:-200}
here=$(cd "$(dirname "$0")" && pwd)
tessaline="$build/host/tessaline"
cmake --build "$build" --target tessaline >/dev/null
work="$build/bench/work"
mkdir -p "$work"
out="$work/check-$citations.txt"

status=0
/usr/bin/time -f '%e %M %U %S' -o "$work/check-time.txt" "$tessaline" run "$here/check_citations.lua" "$citations" \
    > "$out" 2>&1 || status=$?
read -r seconds rss user system < "$work/check-time.txt"
cpu=$(awk -v u="$user" -v s="$system" 'BEGIN{print u + s}')
if [ "$status" != 0 ]; then
    echo "bench: the check of $citations citations exited with $status" >&2
    cat "$out" >&2
    exit 1
fi
authorities=$(sed -n 's/^check: [0-9]* citations of \([0-9]*\) authorities.*/\1/p' "$out")
echo "Whole-document check of a $citations-citation document:"
sed 's/^/  /' "$out"
awk -v s="$seconds" -v c="$cpu" -v r="$rss" -v n="$authorities" \
    'BEGIN{printf "  wall clock: %.2f s (%.2f ms an authority), cpu %.2f s, peak RSS %d KiB\n", s, 1000*s/n, c, r}'
