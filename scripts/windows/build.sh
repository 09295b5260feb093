#!/usr/bin/env bash
# The Windows build: the dependencies once into their cached prefix
# (build-deps.sh), skingen for this machine (build-windows/host), then the
# project cross-built into build-windows/ with the programs, their DLLs and
# plugins, skins/, config-set.ini and the icons in build-windows/bin/, and the
# installer build-windows/vornex-<version>-setup.exe. Extra arguments go to the
# project's cmake.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
./scripts/setup-deps.sh
./scripts/windows/setup-deps.sh
prefix="$(./scripts/windows/build-deps.sh | tail -n1)"
jobs="${VORNEX_WINDOWS_JOBS:-$(nproc)}"

# Drawn here: under Wine, Qt would find no fonts to draw the skins' texts with.
# The Linux vornexctl is what the Windows one's files are compared with.
cmake -S . -B build-windows/host -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DVORNEX_BUILD_TESTS=OFF -DVORNEX_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-windows/host --parallel "$jobs" --target skingen vornexctl

export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
unset PKG_CONFIG_PATH
cmake -S . -B build-windows -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_PREFIX_PATH="$prefix" -DVORNEX_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v wine64 || echo /usr/lib/wine/wine64)" \
    -DVORNEX_HOST_SKINGEN="$root/build-windows/host/tools/skingen/skingen" \
    -DVORNEX_HOST_VORNEXCTL="$root/build-windows/host/bin/vornexctl" "$@" >/dev/null
cmake --build build-windows --parallel "$jobs"
