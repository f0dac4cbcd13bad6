#!/bin/bash
# MAKE/ADD ARCHIVE and EXTRACT ARCHIVE of a zip of 10000 small files (100 directories of 100)
# against zip -r and unzip on the same tree, through the headless host and the packer helpers;
# prints both times and the ratio. A run with the same script but no command click is taken
# off, which leaves the command.
#   bench/archives.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
work=$(mktemp -d /tmp/archive_bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/prog" "$work/c/TREE" "$work/d"
(cd "$work/c/TREE" && for d in $(seq -w 1 100); do
     mkdir "D$d" && (cd "D$d" && for f in $(seq -w 1 100); do echo "file $d $f" > "file$f.txt"; done)
 done)
cp "$build/halcyon.exe" "$work/prog/"
cp "$build/HALCYON.CFG" "$work/prog/"
printf 'status_delay=100000;\n' >> "$work/prog/HALCYON.CFG"
export HALCYON_VIDEO=headless XDG_DATA_HOME="$work/xdg" HALCYON_DRIVES="C=$work/c;D=$work/d"

# The right panel on D:, the left one active again, one row selected, then the command.
script() {   # row y, command lines (none for the baseline)
    printf 'wait 3\nclick 400 21\nwait 3\nclick 60 390\nwait 3\nkey d\nwait 5\nclick 100 25\nwait 3\nclick 100 %s\nwait 3\n%b\nwait 20\n' \
        "$1" "$2" > "$work/script"
}
ns() { local s=$(date +%s%N); "$@" >/dev/null 2>&1; echo $(( $(date +%s%N) - s )); }
run() { (cd "$work/c" && HALCYON_SCRIPT="$work/script" "$work/prog/halcyon.exe"); }
best() {   # prepare command, measured command...: the least of five runs
    local prep=$1 b=""; shift
    for _ in 1 2 3 4 5; do $prep; sync; local t=$(ns "$@"); [ -z "$b" ] || [ "$t" -lt "$b" ] && b=$t; done
    echo "$b"
}
report() {   # name ours reference
    awk -v n="$1" -v a="$2" -v b="$3" \
        'BEGIN { printf "%-40s halcyon %8.3f s   reference %8.3f s   ratio %.2f\n", n, a/1e9, b/1e9, a/b }'
}
empty_d() { rm -rf "$work/d" && mkdir "$work/d"; }
zip_by_tool() { (cd "$work/c" && zip -qr "$work/d/T.ZIP" TREE); }

# MAKE/ADD ARCHIVE with TREE (the first row of C:'s root) selected.
make_lines='wait 3\nclick 440 468\nwait 5\ntype T.ZIP\nwait 20\nkey Enter\nwait 5'
script 57 ""
base=$(best empty_d run)
script 57 "$make_lines"
empty_d
run >/dev/null
[ "$(unzip -Z1 "$work/d/T.ZIP" | grep -c '\.txt$')" = 10000 ] ||
    { echo "MAKE/ADD ARCHIVE did not pack the tree" >&2; exit 1; }
ours=$(best empty_d run)
theirs=$(best empty_d zip_by_tool)
report "MAKE zip of 10000 files vs zip -r" $((ours - base)) "$theirs"

# EXTRACT ARCHIVE of T.ZIP (the second row) into D:.
empty_d
zip_by_tool
mv "$work/d/T.ZIP" "$work/c/T.ZIP"
script 69 ""
base=$(best empty_d run)
script 69 'wait 3\nclick 440 449\nwait 5'
empty_d
run >/dev/null
diff -r "$work/c/TREE" "$work/d/TREE" >/dev/null ||
    { echo "EXTRACT ARCHIVE did not unpack the tree" >&2; exit 1; }
ours=$(best empty_d run)
theirs=$(best empty_d unzip -q "$work/c/T.ZIP" -d "$work/d")
report "EXTRACT zip of 10000 files vs unzip" $((ours - base)) "$theirs"
