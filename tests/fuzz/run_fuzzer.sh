#!/usr/bin/env bash
# Runs one fuzz target for a while: FUZZER CORPUS WORK_DIR SECONDS. New inputs go to
# WORK_DIR/new (the corpus in the tree is only read); a failing input is kept as
# WORK_DIR/crash-* and named on the output.
set -eu
fuzzer=$1 corpus=$2 work=$3 seconds=$4
rm -rf "$work/new"
mkdir -p "$work/new"
exec "$fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work/new" "$corpus"
