#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kestrel Manager in a window.
set -eu
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/halcyon.exe
