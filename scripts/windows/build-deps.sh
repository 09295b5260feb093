#!/usr/bin/env bash
# Builds the Windows libraries the project links (Qt, libjpeg-turbo, libpng,
# GoogleTest) from Debian's source packages with mingw-w64, once, into one
# prefix outside the checkout. The prefix's name carries a key of Qt's version
# and configure switches, the compiler's version and the toolchain file: a
# change of any builds a new prefix. Each smaller library leaves a stamp keyed
# by its version and switches, and is built again into the prefix when that
# key changes. Prints the prefix's path on its last line.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
toolchain="$root/cmake/windows/mingw-w64-x86_64.cmake"
cache="${VORNEX_WINDOWS_CACHE:-$HOME/.cache/vornex-windows}"
jobs="${VORNEX_WINDOWS_JOBS:-$(nproc)}"

# Only what the programs and tests use: Core, Gui, Widgets, Test and the Windows
# and offscreen platforms. wintab.h is not in Debian's mingw headers (tablet
# events); without Direct2D, DirectWrite 3 must go too or Qt 6.4 fails to link.
qt_switches=(
    -release -shared -nomake examples -nomake tests -no-pch
    -no-opengl -no-dbus -no-icu -no-vulkan -no-libjpeg -no-gif -no-pkg-config
    -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml -no-feature-direct2d -no-feature-directwrite3 -no-feature-tabletevent
)
# Plain C: the SIMD code needs NASM for the target.
jpeg_switches=(-DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DENABLE_SHARED=OFF -DENABLE_STATIC=ON
               -DWITH_JAVA=OFF)
gtest_switches=(-DBUILD_SHARED_LIBS=OFF)
# Static, on the mingw zlib (zlib1.dll ships with the programs).
png_switches=(-DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF)

source_version() { apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -n1; }
qt_version="$(source_version qt6-base)"
jpeg_version="$(source_version libjpeg-turbo)"
png_version="$(source_version libpng1.6)"
gtest_version="$(dpkg-query -W -f='${Version}' googletest)"
gcc_version="$(x86_64-w64-mingw32-g++-posix -dumpfullversion)"
[ -n "$qt_version" ] && [ -n "$jpeg_version" ] && [ -n "$png_version" ] || {
    echo "no source packages of qt6-base, libjpeg-turbo and libpng1.6:" \
         "run scripts/windows/setup-deps.sh" >&2
    exit 1
}
hash() { sha256sum | cut -c1-16; }
key="$( { echo "qt6-base $qt_version g++ $gcc_version ${qt_switches[*]}"; cat "$toolchain"; } | hash)"
prefix="$cache/prefix-$key"
work="$cache/work-$key"
trap 'rm -rf "$work"' EXIT
if [ ! -f "$prefix/.complete" ]; then
    echo "building Qt for Windows into $prefix (qt6-base $qt_version, mingw-w64 g++ $gcc_version)" >&2
    rm -rf "$prefix" "$work"
fi
mkdir -p "$prefix" "$work"
cp "$toolchain" "$prefix/toolchain.cmake"
# The host's pkg-config would hand Linux libraries to the cross build.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
unset PKG_CONFIG_PATH
cross=(-G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain.cmake" -DCMAKE_BUILD_TYPE=Release
       -DCMAKE_INSTALL_PREFIX="$prefix")

# Unpacks Debian's source package $1 with its patches and prints its folder: the
# newest version the archive still serves (a security update may be listed
# before its files reach the mirror).
fetch() {
    local version
    for version in $(apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -Vr); do
        if (cd "$work" && apt-get source -qq "$1=$version" >/dev/null 2>&1); then
            find "$work" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -n1
            return
        fi
    done
    echo "apt-get source $1 failed: run scripts/windows/setup-deps.sh" >&2
    exit 1
}

cmake_project() { # source folder, build folder, switches...
    local src="$1" build="$2"
    shift 2
    cmake -S "$src" -B "$build" "${cross[@]}" "$@" >/dev/null
    cmake --build "$build" -j "$jobs" >/dev/null
    cmake --install "$build" >/dev/null
}

build_qt() {
    local src
    src="$(fetch qt6-base)"
    mkdir -p "$work/qt"
    # Debian keeps the host Qt's CMake files in the multiarch folder.
    (cd "$work/qt" && "$src/configure" -prefix "$prefix" -xplatform win32-g++ -qt-host-path /usr \
        "${qt_switches[@]}" -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
        >configure.log 2>&1) || {
        tail -n 40 "$work/qt/configure.log" >&2
        exit 1
    }
    cmake --build "$work/qt" -j "$jobs" >"$work/qt/build.log" 2>&1 || {
        grep -m 20 -B 2 -A 8 -E "error|FAILED" "$work/qt/build.log" >&2
        exit 1
    }
    cmake --install "$work/qt" >/dev/null
}

# A library of Debian's source package $2 (or the folder $3) at version $1 with the
# switches that follow, unless its stamp says it is there.
library() {
    local version="$1" package="$2" folder="$3"
    shift 3
    local stamp
    stamp="$prefix/.$package-$(echo "$version $*" | hash)"
    [ -f "$stamp" ] && return
    echo "building $package $version for Windows into $prefix" >&2
    rm -f "$prefix/.$package-"*
    [ -n "$folder" ] || folder="$(fetch "$package")"
    cmake_project "$folder" "$work/$package" "$@"
    touch "$stamp"
}

[ -f "$prefix/.complete" ] || { build_qt; touch "$prefix/.complete"; }
library "$jpeg_version" libjpeg-turbo "" "${jpeg_switches[@]}"
library "$png_version" libpng1.6 "" "${png_switches[@]}"
library "$gtest_version" googletest /usr/src/googletest "${gtest_switches[@]}"
echo "$prefix"
