#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test through CTest.
#   scripts/test.sh                       the normal build in build/
#   scripts/test.sh --sanitize            the whole suite under AddressSanitizer + UndefinedBehavior-
#                                         Sanitizer, stopping at the first finding
#   scripts/test.sh --sanitize-libraries  the same for the libraries' tests only (files, device
#                                         link, macros, skin engine; not the windows)
# Both build with clang in build-fuzz/, which the fuzz targets share.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export QT_QPA_PLATFORM=offscreen
# No strict_string_checks: libxkbcommon passes unterminated names to strndup, which is legal.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

case "${1:-}" in
"")
    "$root/scripts/build.sh" -DVORNEX_WERROR=ON
    cd "$root/build"
    exec ctest --output-on-failure --timeout 300 -j "$(nproc)"
    ;;
--sanitize)
    build=$("$root/scripts/fuzz-build.sh")
    cmake --build "$build" --parallel "$(nproc)"
    ;;
--sanitize-libraries)
    build=$("$root/scripts/fuzz-build.sh")
    cmake --build "$build" --parallel "$(nproc)" --target vornex_platform_tests \
        vornex_profiles_tests vornex_macros_tests vornex_device_tests vornex_skin_tests
    ;;
*)
    echo "usage: $0 [--sanitize | --sanitize-libraries]" >&2
    exit 2
    ;;
esac
cd "$build"
# Instrumented code runs slower: a longer time-out per test. Binaries left unbuilt are not run.
exec ctest --output-on-failure --timeout 900 -j "$(nproc)" -E '_NOT_BUILT$'
