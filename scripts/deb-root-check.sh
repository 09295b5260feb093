#!/usr/bin/env bash
# Builds the Debian package from a fresh clone of this checkout's HEAD, checks
# it with lintian, installs it into a fresh Debian 12 root (debootstrap) and
# runs it there as an ordinary user: `vornexctl download --sim`, then `vornex`
# on Xvfb ended by `vornex Destroy`. Run as root; it downloads the base system
# and the package's dependencies from the Debian mirror (several minutes), so
# CI leaves it out and it is run by hand before a release.
#   scripts/deb-root-check.sh [WORK_FOLDER [PACKAGE.deb]]
# WORK_FOLDER defaults to a new temporary folder and keeps the Debian root for
# the next run; with PACKAGE.deb that package is installed instead of one
# built from a fresh clone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$(mktemp -d /tmp/vornex-deb-root.XXXXXX)}
mirror=${VORNEX_DEBIAN_MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" -eq 0 ] || { echo "run as root (debootstrap and chroot need it)" >&2; exit 2; }
command -v debootstrap >/dev/null || apt-get install -y -qq --no-install-recommends debootstrap

deb=${2:-}
if [ -z "$deb" ]; then
    echo "== the package from a fresh clone, checked by lintian"
    rm -rf "$work/clone" "$work/package"
    git clone -q "$root" "$work/clone"
    (cd "$work/clone" && ./scripts/setup-deps.sh &&
        cmake -S . -B build-deb -G Ninja -Wno-dev -DCMAKE_INSTALL_PREFIX=/usr \
            -DVORNEX_BUILD_TESTS=OFF -DVORNEX_BUILD_BENCHMARKS=OFF >/dev/null &&
        cmake --build build-deb -j "$(nproc)" >/dev/null)
    "$root/scripts/lint-package.sh" "$work/clone/build-deb" "$work/package"
    deb=$(ls "$work"/package/vornex_*.deb)
fi

echo "== a fresh Debian 12 root"
chroot_dir="$work/bookworm"
if [ ! -x "$chroot_dir/usr/bin/apt-get" ]; then
    debootstrap --variant=minbase bookworm "$chroot_dir" "$mirror" >"$work/debootstrap.log"
fi
cleanup() { umount -l "$chroot_dir/proc" 2>/dev/null || true; }
trap cleanup EXIT
mount -t proc proc "$chroot_dir/proc"
cp "$deb" "$chroot_dir/tmp/"
in_root() { chroot "$chroot_dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"; }
in_root sh -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    --no-install-recommends /tmp/$(basename "$deb") xvfb xauth >/dev/null"
in_root sh -c "id tester >/dev/null 2>&1 || useradd -m tester"

echo "== as an ordinary user"
as_user() { in_root su - tester -c "$1"; }
as_user "vornexctl --version && vornexctl download --sim --trace >/tmp/download.txt &&
    echo \"download --sim: \$(grep -c '^out ' /tmp/download.txt) reports sent\" &&
    grep -q '^out 05 31' /tmp/download.txt"
as_user "export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=/tmp/tester-run; mkdir -p -m 700 \$XDG_RUNTIME_DIR
    xvfb-run -a sh -c 'vornex Hide & pid=\$!; sleep 3; kill -0 \$pid && vornex Destroy; wait \$pid'"
echo "== vornex started on Xvfb and Destroy ended it"
