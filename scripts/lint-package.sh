#!/usr/bin/env bash
# Makes the Debian package from a built tree (for the prefix /usr) and checks it
# with lintian: any error or warning fails, except the tags every first upload
# has (packaging/lintian-first-upload.txt).
#   scripts/lint-package.sh BUILD_DIR [OUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
out=${2:-$(mktemp -d /tmp/vornex-package.XXXXXX)}
command -v lintian >/dev/null || { echo "lintian is missing: install the Debian package 'lintian'" >&2; exit 1; }
(cd "$build" && cpack -G DEB -D CPACK_PACKAGING_INSTALL_PREFIX=/usr -B "$out" >/dev/null)
deb=$(ls "$out"/vornex_*.deb)
echo "$deb"
# Both desktops' platforms: xcb for X11, Qt's Wayland platform for Wayland sessions.
depends=$(dpkg-deb -f "$deb" Depends)
for platform in qt6-qpa-plugins qt6-wayland; do
    grep -qE "(^|, )$platform( |,|$)" <<<"$depends" || { echo "Depends lacks $platform: $depends" >&2; exit 1; }
done
# The skins of all four languages at both scales fit in 15 MB installed (PNG):
# far more means pictures that should not be there, or not compressed.
installed=$(dpkg-deb -f "$deb" Installed-Size)
echo "installed size: $installed KiB"
[ "$installed" -lt $((15 * 1000 * 1000 / 1024)) ] || { echo "the package installs $installed KiB, over 15 MB" >&2; exit 1; }
accepted=$(grep -v '^#' "$root/packaging/lintian-first-upload.txt" | paste -sd'|')
lintian --display-info --pedantic "$deb" | tee "$out/lintian.txt"
if grep -E '^[EW]: ' "$out/lintian.txt" | grep -vE ": ($accepted)( |$)"; then
    echo "lintian found errors or warnings beyond a first upload's" >&2
    exit 1
fi
