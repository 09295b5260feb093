#!/usr/bin/env bash
# Builds the Windows build (build.sh) and runs every test it has under Wine
# (64-bit) on a virtual X server: ctest starts each test program through Wine
# (the build's cross-compiling emulator). Extra arguments go to ctest.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
./scripts/windows/build.sh
prefix="$(./scripts/windows/build-deps.sh | tail -n1)"
# shellcheck source=wine-env.sh
. ./scripts/windows/wine-env.sh
trap stop_wine_session EXIT
start_x_server
start_wine_session
ctest --test-dir build-windows -j "${VORNEX_WINDOWS_TEST_JOBS:-8}" --timeout 300 \
    --output-on-failure "$@"
# The Windows programs on the emulated receiver and the X server's keyboard:
# the Linux build's hidraw tests drive them under Wine (they skip without this build).
if [ -x build/tests/hidraw/vornex_hidraw_tests ]; then
    ctest --test-dir build -R '^Wine' --timeout 600 --output-on-failure
fi
