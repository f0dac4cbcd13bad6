#!/bin/bash
# DELETE of a tree of 10000 files against rm -r, and DIR SIZE of the same tree against du -sb,
# through the headless host; prints both times and the ratio.
# A run's time includes start-up and the idle frames the script waits out; a run with the same
# script but no command click is taken off, which leaves the command.
#   bench/delete_dirsize.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
work=$(mktemp -d /tmp/delete_bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/prog" "$work/template/TREE" "$work/c"
(cd "$work/template/TREE" && for d in $(seq -w 1 100); do
     mkdir "D$d" && (cd "D$d" && seq -f 'file%03g.txt' 1 100 | xargs touch) && echo data > "D$d/file001.txt"
 done)
cp "$build/halcyon.exe" "$work/prog/"
sed 's/^ask_delete=.*/ask_delete=0;/' "$build/HALCYON.CFG" > "$work/prog/HALCYON.CFG"
printf 'ask_delete=0;\nstatus_delay=100000;\n' >> "$work/prog/HALCYON.CFG"
export HALCYON_VIDEO=headless XDG_DATA_HOME="$work/xdg" HALCYON_DRIVES="C=$work/c"

# Each entry polls the keyboard (DIR SIZE the mouse too), and each poll lets a headless frame
# pass: the script waits out more frames than the command can use, so it never ends inside it.
script() {   # frames, button click line (none for the baseline)
    printf 'wait 3\nclick 100 57\nwait 3\n%s\nwait %s\nmove 320 300\nwait 2\nread 23 3 50\n' "$2" "$1" \
        > "$work/script"
}
fresh_tree() { rm -rf "$work/c/TREE" && cp -a "$work/template/TREE" "$work/c/TREE"; }
ns() { local s=$(date +%s%N); "$@" >/dev/null; echo $(( $(date +%s%N) - s )); }
run() { (cd "$work/c" && HALCYON_SCRIPT="$work/script" "$work/prog/halcyon.exe"); }
best() {   # prepare command, measured command...: the least of five runs
    local prep=$1 b=""; shift
    for _ in 1 2 3 4 5; do $prep; sync; local t=$(ns "$@"); [ -z "$b" ] || [ "$t" -lt "$b" ] && b=$t; done
    echo "$b"
}
report() {   # name ours reference
    awk -v n="$1" -v a="$2" -v b="$3" \
        'BEGIN { printf "%-30s halcyon %8.3f s   reference %8.3f s   ratio %.2f\n", n, a/1e9, b/1e9, a/b }'
}
nothing() { :; }

script 22000 ""
base=$(best fresh_tree run)

script 22000 "click 570 390"
fresh_tree
run | grep -q "Status: Scanned 10000 files." || { echo "DIR SIZE did not count the tree" >&2; exit 1; }
ours=$(best fresh_tree run)
fresh_tree
theirs=$(best nothing du -sb "$work/c/TREE")
report "DIR SIZE 10000 files vs du -sb" $((ours - base)) "$theirs"

script 12000 ""
base=$(best fresh_tree run)

script 12000 "click 300 428"
ours=$(best fresh_tree run)
fresh_tree
run | grep -q "Status: Deleted 101 dirs and 10000 files." && [ ! -e "$work/c/TREE" ] ||
    { echo "DELETE did not delete the tree" >&2; exit 1; }
theirs=$(best fresh_tree rm -r "$work/c/TREE")
report "DELETE 10000 files vs rm -r" $((ours - base)) "$theirs"
