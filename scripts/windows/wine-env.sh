# Sourced by the Windows test scripts: the Wine prefix, its session and the
# variables the Windows programs and tests need under Wine 8 (64-bit) on a
# virtual X server. Needs $root (the checkout) and $prefix (the dependencies).
# Wine hands a variable WINEX to Windows programs as X: Qt reads the QT_* ones.
winpath() { local p="${1//\//\\}"; echo "Z:$p"; }

export WINEPREFIX="${VORNEX_WINEPREFIX:-$root/build-windows/wine}"
export WINEARCH=win64 WINEDEBUG=-all
# No menu entries in the host's home, no Mono or Gecko downloads.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
gcc_runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
export WINEPATH="$(winpath "$prefix/bin");$(winpath "$gcc_runtime");$(winpath /usr/x86_64-w64-mingw32/lib)"
export WINEQT_QPA_PLATFORM=offscreen
export WINEQT_PLUGIN_PATH="$(winpath "$prefix/plugins")"
# The offscreen platform finds fonts only here: DejaVu, Arial's metrics, the Chinese tables'.
fonts="$root/build-windows/fonts"
mkdir -p "$fonts"
for f in /usr/share/fonts/truetype/{dejavu,liberation2,wqy}/*; do
    [ -e "$f" ] && ln -sf "$f" "$fonts/"
done
export WINEQT_QPA_FONTDIR="$(winpath "$fonts")"
wine="$(command -v wine64 || echo /usr/lib/wine/wine64)"

# A virtual X server for the windows platform and Wine's own windows.
start_x_server() {
    local displayfile
    displayfile="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
    x_server=$!
    for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
    [ -s "$displayfile" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(cat "$displayfile")"
    rm -f "$displayfile"
}

# The prefix once (winebus reads hidraw with SDL off; no crash dialogs), then a
# session that stays for every test: started by the first test, Wine's services
# would keep ctest's output open.
start_wine_session() {
    if [ ! -f "$WINEPREFIX/.vornex-ready" ]; then
        rm -rf "$WINEPREFIX"
        "$wine" wineboot --init </dev/null >/dev/null 2>&1
        "$wine" reg add 'HKLM\System\CurrentControlSet\Services\winebus' /v "Enable SDL" \
            /t REG_DWORD /d 0 /f </dev/null >/dev/null 2>&1
        "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
            </dev/null >/dev/null 2>&1
        wineserver -w
        touch "$WINEPREFIX/.vornex-ready"
    fi
    wineserver -p || { echo "wineserver did not start" >&2; return 1; }
    # Only to start the services; its own status says nothing.
    "$wine" cmd /c exit </dev/null >/dev/null 2>&1 || true
}

stop_wine_session() {
    wineserver -k 2>/dev/null || true
    [ -n "${x_server:-}" ] && kill "$x_server" 2>/dev/null || true
}
