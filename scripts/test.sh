#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test through CTest.
#   scripts/test.sh                       the normal build in build/
#   scripts/test.sh --sanitize            AddressSanitizer + UndefinedBehaviorSanitizer, stopping at
#                                         the first finding, in build-asan/ (the whole suite, slower)
#   scripts/test.sh --sanitize-libraries  the same sanitizers on the libraries' tests (files,
#                                         device link, macros, skin engine; not the windows), built
#                                         with clang in build-fuzz/, which the fuzz targets share
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

if [ "${1:-}" = "--sanitize-libraries" ]; then
    build=$("$root/scripts/fuzz-build.sh")
    cmake --build "$build" --parallel "$(nproc)" --target vornex_platform_tests \
        vornex_profiles_tests vornex_macros_tests vornex_device_tests vornex_skin_tests
    cd "$build"
    # The window and end-to-end binaries are not built here.
    exec ctest --output-on-failure --timeout 900 -j "$(nproc)" -E '_NOT_BUILT$'
fi

if [ "${1:-}" != "--sanitize" ]; then
    "$root/scripts/build.sh" -DVORNEX_WERROR=ON
    cd "$root/build"
    exec ctest --output-on-failure --timeout 300 -j "$(nproc)"
fi

"$root/scripts/setup-deps.sh"
build="$root/build-asan"
cmake -S "$root" -B "$build" -G Ninja -Wno-dev -DVORNEX_WERROR=ON -DVORNEX_SANITIZE=ON \
    -DVORNEX_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
# Instrumented code runs several times slower: a longer time-out per test.
exec ctest --output-on-failure --timeout 900 -j "$(nproc)"
