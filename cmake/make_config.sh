#!/usr/bin/env bash
# Writes the default HALCYON.CFG next to halcyon.exe (placeholder; completed with the reader).
out=$1
printf '# Kestrel Manager configuration\n' > "$out"
