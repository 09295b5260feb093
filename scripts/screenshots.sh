#!/usr/bin/env bash
# Opens vornex-demo on a private X server, applies the profile, and saves a
# screenshot of each page of the configuration window and of the profile editor
# into build/screenshots/. The interface language follows the locale
# (LANG=de_DE.UTF-8, zh_CN or zh_TW for the other skin sets).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="${1:-$root/build/bin}"
out="${2:-$root/build/screenshots}"
mkdir -p "$out"
work=$(mktemp -d)
chmod 700 "$work"
trap 'kill "${demo:-0}" "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

exec 3> >(cat > "$work/display")
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb "$bin/vornex-demo" >/dev/null 2>&1 &
demo=$!
window=""
for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --name '^VORNEX Wireless Trackball Mouse$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the demo's window did not open" >&2; exit 1; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"

click() {  # element centre, relative to the window
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    sleep 0.6
}
shoot() {
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1.png"
    echo "  $out/$1.png"
}

echo "== screenshots of the running window"
click 548 577          # Apply: the profile goes into the simulated mouse
click 88 129;  shoot buttons
click 213 129; shoot sensitivity
click 338 129; shoot macro
click 463 129; shoot lighting
click 588 129; shoot help
click 212 577; shoot profile-editor   # Edit: the profile editor over the window
xdotool key Escape
sleep 0.4
