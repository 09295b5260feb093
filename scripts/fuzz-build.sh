#!/usr/bin/env bash
# Configures the clang build with libFuzzer, AddressSanitizer and UBSan that the
# fuzz targets and scripts/test.sh --sanitize-libraries share, and prints its
# folder (build-fuzz/, or $VORNEX_FUZZ_BUILD).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORNEX_FUZZ_BUILD:-$root/build-fuzz}
"$root/scripts/setup-deps.sh" >&2
if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -Wno-dev -DVORNEX_FUZZ=ON \
        -DVORNEX_WERROR=ON -DVORNEX_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
echo "$build"
