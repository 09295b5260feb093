#!/usr/bin/env bash
# The main job without the mouse: write the active profile into the simulated
# receiver exactly as Apply does, and show what reached it and what is stored.
set -euo pipefail
bin=$(cd "$(dirname "$0")/.." && pwd)/build/bin
ctl="$bin/vornexctl"

echo "== program folder: $bin"
echo "== HID devices on this machine"
"$ctl" devices || true
echo
echo "== writing the active profile into the simulated receiver (trace: out = to the mouse, in = its echo)"
"$ctl" download --sim --trace "$@"
echo
echo "== the profile that was written ($bin/config)"
active=$(grep -i '^CurrentProfile=' "$bin/config.ini" | tr -dc '0-9')
"$ctl" profile show "$bin/config/Default$((${active:-0} + 1)).pro"
echo
echo "== the skins the interface is drawn from"
"$ctl" skin check "$bin/skins/skin_config.ini" | head -n 12
