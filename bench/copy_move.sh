#!/bin/bash
# COPY of 10000 small files and of one 1 GB file against cp -r, and MOVE of the small files to
# another file system against mv, through the headless host; prints both times and the ratio.
# The small files go once on a disk directory and once on a tmpfs (/dev/shm), where the cost
# of each system call shows most; MOVE goes from each to the other. The 1 GB file stays on disk.
# A run's time includes start-up and the idle frames the script waits out; a run with the same
# script but no command click is taken off, which leaves the command.
#   bench/copy_move.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
disk=$(mktemp -d /tmp/copy_bench.XXXXXX)
memory=$(mktemp -d /dev/shm/copy_bench.XXXXXX)   # a tmpfs, and another file system than disk
trap 'rm -rf "$disk" "$memory"' EXIT
work=$disk
for base in "$disk" "$memory"; do
    mkdir -p "$base/template/TREE" "$base/c" "$base/d"
    (cd "$base/template/TREE" && for d in $(seq -w 1 100); do
         mkdir "D$d" && (cd "D$d" && for f in $(seq -w 1 100); do
             printf '%0200d\n' "1$d$f" > "file$f.txt"; done)
     done)
done
mkdir -p "$work/prog"
head -c 1G /dev/urandom > "$work/template/big.bin"
cp "$build/halcyon.exe" "$work/prog/"
cp "$build/HALCYON.CFG" "$work/prog/"
printf 'status_delay=100000;\n' >> "$work/prog/HALCYON.CFG"
export HALCYON_VIDEO=headless XDG_DATA_HOME="$work/xdg"

# The right panel on D:, the left one active, everything in it selected, then the command.
# Every entry polls the keyboard, and each poll lets a headless frame pass: the script waits
# out more frames than the command can use, so it never ends inside it.
script() {   # button click line, or nothing for the baseline
    printf 'wait 3\nclick 400 21\nwait 3\nclick 60 390\nwait 3\nkey d\nwait 5\nclick 100 25\nwait 3\nclick 320 47\nwait 3\n%s\nwait 60000\nmove 320 300\nwait 2\nread 23 3 60\n' "$1" \
        > "$work/script"
}
ns() { local s=$(date +%s%N); "$@" >/dev/null; echo $(( $(date +%s%N) - s )); }
run() { (cd "$src/c" && HALCYON_SCRIPT="$work/script" "$work/prog/halcyon.exe"); }
best() {   # prepare command, measured command...: the least of three runs
    local prep=$1 b=""; shift
    for _ in 1 2 3; do $prep; sync; local t=$(ns "$@"); [ -z "$b" ] || [ "$t" -lt "$b" ] && b=$t; done
    echo "$b"
}
report() {   # name ours reference
    awk -v n="$1" -v a="$2" -v b="$3" \
        'BEGIN { printf "%-40s halcyon %8.3f s   reference %8.3f s   ratio %.2f\n", n, a/1e9, b/1e9, a/b }'
}
check() {   # expected status text, then the run
    run | grep -q "$1" || { echo "the command did not report: $1" >&2; exit 1; }
}
empty_target() { rm -rf "${target:?}"/* ; }
small_files() { rm -rf "$src/c"/* && cp -a "$src/template/TREE" "$src/c/" && empty_target; }
large_file() { rm -rf "$src/c"/* && cp "$src/template/big.bin" "$src/c/" && empty_target; }

# COPY within one file system, then MOVE to the other: file system name, its directory, the other's.
small_runs() {
    local fs=$1 other=$3
    src=$2
    target="$src/d"
    export HALCYON_DRIVES="C=$src/c;D=$src/d"
    script ""
    small_files
    base=$(best small_files run)

    script "click 300 390"
    small_files
    check "Status: Copied 101 dirs and 10000 files = 2010000 bytes."
    cmp -s "$src/c/TREE/D042/file017.txt" "$src/d/TREE/D042/file017.txt"
    ours=$(best small_files run)
    theirs=$(best small_files cp -r "$src/c/TREE" "$src/d/")
    report "COPY 10000 files vs cp -r ($fs)" $((ours - base)) "$theirs"

    target="$other/d"
    export HALCYON_DRIVES="C=$src/c;D=$other/d"
    script "click 300 447"
    small_files
    check "Status: Moved 101 dirs and 10000 files = 2010000 bytes."
    [ ! -e "$src/c/TREE" ] && [ -f "$other/d/TREE/D100/file100.txt" ]
    ours=$(best small_files run)
    theirs=$(best small_files mv "$src/c/TREE" "$other/d/")
    report "MOVE 10000 files vs mv ($fs, 2 fs)" $((ours - base)) "$theirs"
    rm -rf "${target:?}"/*
}

small_runs disk "$disk" "$memory"
small_runs tmpfs "$memory" "$disk"

src=$disk
target="$disk/d"
export HALCYON_DRIVES="C=$disk/c;D=$disk/d"
script ""
large_file
base=$(best large_file run)
script "click 300 390"
large_file
check "Status: Copied 0 dirs and 1 files = 1073741824 bytes."
cmp -s "$disk/c/big.bin" "$disk/d/big.bin"
ours=$(best large_file run)
theirs=$(best large_file cp -r "$disk/c/big.bin" "$disk/d/")
report "COPY 1 GB file vs cp -r (disk)" $((ours - base)) "$theirs"
