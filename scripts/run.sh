#!/usr/bin/env bash
# The utility's main job without the mouse. With a display: vornex-demo, the
# tray utility with the simulated receiver plugged in. Without one: the
# profile written into the simulated receiver with every report printed, then
# the configuration window opened on a private X server and each page saved as
# a screenshot.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -Wno-dev >/dev/null
cmake --build "$root/build" --parallel "$(nproc)" --target vornex vornex-demo vornexctl vornex_skins

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$root/build/bin/vornex-demo" "$@"
fi
"$root/scripts/demo.sh" "$@"
echo
"$root/scripts/screenshots.sh"
echo "The pictures are in $root/build/screenshots/."
