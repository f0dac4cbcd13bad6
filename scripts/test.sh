#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, then the unit and
# end-to-end tests again under the address and undefined-behaviour sanitizers, then a short run of
# each fuzz target under libFuzzer (clang).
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
if [ "${HALCYON_SKIP_FUZZ:-0}" != 1 ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHALCYON_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j"$(nproc)" --target fuzzers
  (cd build-fuzz && ctest --output-on-failure -j"$(nproc)" -L fuzz)
fi
