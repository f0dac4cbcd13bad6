#!/bin/bash
# load_panel of a directory of 100000 entries against ls -la of the same directory.
# Start-up loads both panels from the start directory, so the time of one load is half the
# difference between starting in that directory and starting in an empty one.
#   bench/panel_load.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
work=$(mktemp -d /tmp/panel_bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir "$work/flat" "$work/empty" "$work/prog"
(cd "$work/flat" && seq -f 'entry %06g.data' 1 100000 | xargs -d '\n' touch)
cp "$build/halcyon.exe" "$work/prog/"
sed 's/^max_DIR_size=.*/max_DIR_size=100000;/' "$build/HALCYON.CFG" > "$work/prog/HALCYON.CFG"
echo "wait 2" > "$work/script"
export HALCYON_VIDEO=headless HALCYON_SCRIPT="$work/script" XDG_DATA_HOME="$work/xdg"
export HALCYON_DRIVES="C=$work"
run_in() { local s=$(date +%s%N); (cd "$1" && "$work/prog/halcyon.exe" >/dev/null); echo $(( $(date +%s%N) - s )); }
best() { local b=""; for _ in 1 2 3; do local t=$("$@"); [ -z "$b" ] || [ "$t" -lt "$b" ] && b=$t; done; echo "$b"; }
full=$(best run_in "$work/flat")
bare=$(best run_in "$work/empty")
ls_time=$(best bash -c "s=\$(date +%s%N); ls -la '$work/flat' >/dev/null; echo \$(( \$(date +%s%N) - s ))")
awk -v f="$full" -v b="$bare" -v l="$ls_time" 'BEGIN {
    one = (f - b) / 2
    printf "load_panel of 100000 entries %8.3f s   ls -la %8.3f s   ratio %.2f\n", one/1e9, l/1e9, one/l }'
