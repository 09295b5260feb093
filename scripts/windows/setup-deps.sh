#!/usr/bin/env bash
# Installs the Debian 12 packages the Windows build and its tests need: the
# mingw-w64 cross compiler, Wine, NSIS, and Debian's source packages of the
# libraries built for Windows (deb-src lines are added beside the binary ones).
# Idempotent: does nothing (and says nothing) when all are present.
set -euo pipefail

packages=(
    g++-mingw-w64-x86-64-posix cmake ninja-build pkg-config ccache dpkg-dev
    # zlib for the Windows libpng (zlib1.dll ships with the programs)
    libz-mingw-w64-dev
    # Qt's host tools (moc, rcc, uic) and GoogleTest's sources
    qt6-base-dev qt6-base-dev-tools googletest
    # the tests under Wine on a virtual X server; the installer
    wine wine64 xvfb xauth fonts-dejavu-core fonts-liberation2 nsis
)
sources=/etc/apt/sources.list.d/vornex-windows-src.sources

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && [ -f "$sources" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: ${missing[*]}${missing[*]:+ }(and deb-src lines in $sources): run as root" >&2
    exit 1
fi
if [ ! -f "$sources" ]; then
    # The same archives as the binary packages, for apt-get source.
    for f in /etc/apt/sources.list.d/*.sources; do
        [ "$f" = "$sources" ] && continue
        sed -n 's/^Types:.*deb\b.*/Types: deb-src/;p' "$f"
        echo
    done | awk 'NF || !blank++ {print} NF {blank=0}' > "$sources"
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list > /etc/apt/sources.list.d/vornex-windows-src.list
    fi
fi
echo "installing: ${missing[*]:-(source lists only)}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
[ ${#missing[@]} -eq 0 ] || apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
