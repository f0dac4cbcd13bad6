#!/bin/bash
# The text viewer on a 1 GB file of 20 million lines:
#  - opening it until the first page shows (READ on the file, the lines counted, the page drawn)
#    against `wc -l` of the same file; the opening is the run on the big file less the same run
#    on a file of one line;
#  - paging to the last page and back (End, Home) against paging one page down and back (Page
#    Down, Page Up), 10000 keys each, less the same frames without keys: both should cost one
#    page drawn a key.
#   bench/viewer.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
base=/dev/shm
[ -d "$base" ] && [ -w "$base" ] || base=/tmp
work=$(mktemp -d "$base/viewer_bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/big" "$work/small" "$work/prog"
awk 'BEGIN { s = "abcdefghijklmnopqrstuvwxyz0123456789"
    for (i = 0; i < 20000000; i++) printf "%08d log entry with some words %s\n", i, substr(s, 1, i % 36) }' \
    > "$work/big/big.txt"
echo "one line" > "$work/small/small.txt"
cp "$build/halcyon.exe" "$build/HALCYON.CFG" "$work/prog/"

# Select the only file, READ, and let enough frames pass for the counting's keyboard checks.
open="wait 3
click 100 57
wait 3
click 190 390
wait 4000"
# The viewer takes one key a pass and drops keys typed ahead, so each key has frames of its own.
keys() { for _ in $(seq 5000); do printf '%s\nwait 3\n%s\nwait 3\n' "$1" "$2"; done; }
echo "$open" > "$work/open.scr"
{ echo "$open"; keys 'key End' 'key Home'; } > "$work/ends.scr"
{ echo "$open"; keys 'key PgDn' 'key PgUp'; } > "$work/pages.scr"
{ echo "$open"; keys 'wait 1' 'wait 1'; } > "$work/idle.scr"

export HALCYON_VIDEO=headless XDG_DATA_HOME="$work/xdg"
now() { date +%s%N; }
run() {  # run DIR SCRIPT: nanoseconds of wall time
    local s=$(now)
    (cd "$work/$1" && HALCYON_DRIVES="C=$work/$1" HALCYON_SCRIPT="$work/$2" \
        "$work/prog/halcyon.exe" >/dev/null)
    echo $(( $(now) - s ))
}
wc_run() { local s=$(now); wc -l "$work/big/big.txt" >/dev/null; echo $(( $(now) - s )); }
best() { local b=""; for _ in 1 2 3 4 5; do local t=$("$@"); [ -z "$b" ] || [ "$t" -lt "$b" ] && b=$t; done; echo "$b"; }

cat "$work/big/big.txt" >/dev/null   # both start from the page cache
big=$(best run big open.scr)
small=$(best run small open.scr)
wc_time=$(best wc_run)
idle=$(best run big idle.scr)
ends=$(best run big ends.scr)
pages=$(best run big pages.scr)
awk -v b="$big" -v s="$small" -v w="$wc_time" -v i="$idle" -v e="$ends" -v p="$pages" 'BEGIN {
    open = b - s
    printf "open 1 GB / 20M lines  %8.3f s   wc -l     %8.3f s   ratio %.2f\n", open/1e9, w/1e9, open/w
    printf "10000 keys End/Home    %8.3f s   PgDn/PgUp %8.3f s   ratio %.2f\n", (e-i)/1e9, (p-i)/1e9, (e-i)/(p-i) }'
