#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, then the unit and
# end-to-end tests again under the address and undefined-behaviour sanitizers.
set -eu
cd "$(dirname "$0")/.."
bash scripts/build.sh
bash scripts/format_check.sh
(cd build && ctest --output-on-failure -j"$(nproc)")
if [ "${HALCYON_SKIP_SANITIZE:-0}" != 1 ]; then
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DHALCYON_SANITIZE=ON >/dev/null
  cmake --build build-sanitize -j"$(nproc)"
  (cd build-sanitize && ctest --output-on-failure -j"$(nproc)" -LE window)
fi
