#!/bin/bash
# Runs every benchmark of bench/ and prints one table of ratios (lower is better). Each script
# runs RUNS times (default 1); the table gives the median ratio of each measurement and, with
# more than one run, the least and the greatest.
#   bench/run_all.sh [BUILD_DIR] [RUNS]   (default: build, 1)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
runs=${2:-1}
results=$(mktemp /tmp/bench_results.XXXXXX)
trap 'rm -f "$results"' EXIT

for script in "$here"/bench/*.sh; do
    name=$(basename "$script")
    [ "$name" = run_all.sh ] && continue
    for run in $(seq 1 "$runs"); do
        echo "$name, run $run of $runs" >&2
        # A line per measurement: its name, the times, then "ratio R" at its end.
        bash "$script" "$build" | grep 'ratio' | while IFS= read -r line; do
            what=$(sed -E 's/ +((halcyon|layer) +)?[0-9]+\.[0-9]+ s .*$//' <<<"$line")
            printf '%s\t%s\t%s\n' "$name" "$what" "${line##* }"
        done >>"$results"
    done
done

printf '| script | measurement | ratio |\n|---|---|---|\n'
# Measurements in the order the scripts print them; the median of the runs, then the range.
awk -F'\t' '
    { key = $1 "\t" $2; if (!(key in n)) order[++count] = key; v[key, ++n[key]] = $3 }
    END {
        for (i = 1; i <= count; ++i) {
            k = order[i]; m = n[k]
            for (a = 1; a <= m; ++a) s[a] = v[k, a] + 0
            for (a = 1; a <= m; ++a) for (b = a + 1; b <= m; ++b) if (s[b] < s[a]) { t = s[a]; s[a] = s[b]; s[b] = t }
            median = m % 2 ? s[(m + 1) / 2] : (s[m / 2] + s[m / 2 + 1]) / 2
            split(k, part, "\t")
            range = m > 1 ? sprintf(" (%.2f to %.2f)", s[1], s[m]) : ""
            printf "| `bench/%s` | %s | %.2f%s |\n", part[1], part[2], median, range
        }
    }' "$results"
