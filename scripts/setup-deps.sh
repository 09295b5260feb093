#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests, the demo and the fuzz
# targets need (clang and its runtime for libFuzzer and the sanitizers).
# Idempotent: does nothing (and says nothing) when all are present.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
    # Qt's own platform on a Wayland session (X11 through xcb stays)
    qt6-wayland
    libjpeg62-turbo-dev libpng-dev libhidapi-dev libudev-dev libglib2.0-dev libxcb1-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xauth xvfb fonts-dejavu-core
    # the Chinese tables' glyphs; a real X server's windows, clicks and screenshots
    fonts-wqy-microhei xdotool imagemagick
    # Arial's metrics (fontconfig takes it for Arial), which the label-fitting tests measure with
    fonts-liberation2
    gsettings-desktop-schemas
    clang libclang-rt-dev
    desktop-file-utils appstream lintian dpkg-dev file
    # a desktop's window manager for the window tests; the emulated receiver on real hidraw and udev
    openbox umockdev libumockdev-dev ccache
    # an XEmbed tray for the tray's memory benchmark
    trayer
    # KDE's own reader and writer of Plasma's settings files; a private session bus to watch
    libkf5config-bin dbus
    # the manual pages from their sources; the completion's helpers for its test
    scdoc bash-completion
    # a headless Wayland compositor, its background and screenshots, and the
    # protocol scanner of the tests' virtual pointer
    sway swaybg grim libwayland-dev
    # a StatusNotifierItem host on an X server, with its settings daemon
    xfce4-panel xfconf
    # a screen reader's view of the windows: the accessibility bus and a client of it
    at-spi2-core python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: ${missing[*]} (run as root, or: sudo apt-get install ${missing[*]})" >&2
    exit 1
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
