#!/bin/bash
# FIND over a tree of 100000 files in 5000 directories against find -iname, and over the
# machine's own /usr mapped read-only, through the headless host; prints both times and the
# ratio, and the peak memory of FIND over a tree ten times smaller, to show it stays flat.
# A run's time includes start-up and the idle frames the script waits out; a run with the same
# script but no search is taken off, which leaves the command.
#   bench/find.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
work=$(mktemp -d /tmp/find_bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/prog" "$work/c/TREE" "$work/small/TREE"
# 50 directories of 100 directories of 20 files; one file in 500 is a needle.
make_tree() {   # root, top directories
    (cd "$1" && for t in $(seq -w 1 "$2"); do
         for s in $(seq -w 1 100); do
             mkdir -p "T$t/S$s" && (cd "T$t/S$s" && seq -f 'file%02g.dat' 1 20 | xargs touch)
         done
         for s in $(seq -w 1 100 | awk 'NR % 25 == 1'); do touch "T$t/S$s/needle.txt"; done
     done)
}
make_tree "$work/c/TREE" 50
make_tree "$work/small/TREE" 5
cp "$build/halcyon.exe" "$build/HALCYON.CFG" "$work/prog/"
printf 'status_delay=100000;\n' >> "$work/prog/HALCYON.CFG"
export HALCYON_VIDEO=headless XDG_DATA_HOME="$work/xdg"

# Each entry polls the keyboard, and each poll lets a headless frame pass: the script waits out
# more frames than the search can use. The first row of the viewer tells that it ran.
script() {   # frames, pattern (none for the baseline)
    local find=""
    [ -n "$2" ] && find=$(printf 'click 440 410\nwait 5\ntype %s\nwait 40\nkey Enter' "$2")
    printf 'wait 3\n%s\nwait %s\nmove 630 470\nwait 2\nread 5 23 40\n' "$find" "$1" > "$work/script"
}
ns() { local s=$(date +%s%N); "$@" >/dev/null; echo $(( $(date +%s%N) - s )); }
run() { (cd "$start" && HALCYON_SCRIPT="$work/script" "$work/prog/halcyon.exe"); }
best() {   # measured command...: the least of five runs
    local b=""
    for _ in 1 2 3 4 5; do local t=$(ns "$@"); [ -z "$b" ] || [ "$t" -lt "$b" ] && b=$t; done
    echo "$b"
}
report() {   # name ours reference
    awk -v n="$1" -v a="$2" -v b="$3" \
        'BEGIN { printf "%-36s halcyon %8.3f s   reference %8.3f s   ratio %.2f\n", n, a/1e9, b/1e9, a/b }'
}
peak_kb() { /usr/bin/time -f %M bash -c "cd '$start' && HALCYON_SCRIPT='$work/script' '$work/prog/halcyon.exe' >/dev/null" 2>&1 | tail -1; }

export HALCYON_DRIVES="C=$work/c"
start="$work/c"
script 400000 ""
base=$(best run)
script 400000 NEEDLE.TXT
run | grep -q "Search NEEDLE.TXT results:" || { echo "FIND did not search the tree" >&2; exit 1; }
ours=$(best run)
theirs=$(best find "$work/c/TREE" -iname needle.txt)
report "FIND 100000 files vs find -iname" $((ours - base)) "$theirs"
big_kb=$(peak_kb)
export HALCYON_DRIVES="C=$work/small"
start="$work/small"
small_kb=$(peak_kb)

export HALCYON_DRIVES="C=$work/c;U=/usr:ro"
start=/usr
script 600000 ""
base=$(best run)
script 600000 "*.PC"
run | grep -q 'Search \*.PC results:' || { echo "FIND did not search /usr" >&2; exit 1; }
ours=$(best run)
theirs=$(best find /usr -iname '*.pc')
report "FIND over /usr (read-only) vs find" $((ours - base)) "$theirs"

# The platform keeps directory listings up to a bound; FIND itself keeps one path and a
# resume name per depth.
echo "peak memory: FIND over 10000 files ${small_kb} KB, over 100000 files ${big_kb} KB"
