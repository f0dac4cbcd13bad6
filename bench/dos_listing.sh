#!/bin/bash
# Listing through the DOS layer against ls/find on the same trees; prints both times and the ratio.
#   bench/dos_listing.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
lister="$build/helpers/dir"
[ -x "$lister" ] || { echo "build $lister first" >&2; exit 1; }

work=$(mktemp -d /tmp/dos_bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
walker="$work/dos_reopen_walk"
g++ -std=c++20 -O2 -I"$here" "$here/bench/dos_reopen_walk.cpp" "$build/platform/libplatform.a" -o "$walker"

seconds() { local s=$(date +%s%N); "$@" >/dev/null; echo $(( $(date +%s%N) - s )); }
report() {   # name ours reference
    awk -v n="$1" -v a="$2" -v b="$3" \
        'BEGIN { printf "%-34s layer %8.3f s   reference %8.3f s   ratio %.2f\n", n, a/1e9, b/1e9, a/b }'
}

mkdir "$work/flat"
(cd "$work/flat" && seq -f 'entry %06g.data' 1 100000 | xargs -d '\n' touch)
export HALCYON_DRIVES="C=$work;H=;Z="
ours=$(seconds "$lister" 'C:\FLAT')
theirs=$(seconds ls -la "$work/flat")
report "100000 entries: dir vs ls -la" "$ours" "$theirs"

mkdir "$work/tree"
(cd "$work/tree" && seq -f 'Sub Directory %04g' 1 5000 | xargs -d '\n' mkdir &&
 for d in */; do touch "$d/a" "$d/b"; done)
touch -d '1 minute ago' "$work/tree"
ours=$(seconds "$walker" 'C:\TREE')
theirs=$(seconds find "$work/tree" -mindepth 1 -maxdepth 2)
report "5000 subdirs re-open+resume vs find" "$ours" "$theirs"
