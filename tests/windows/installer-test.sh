#!/usr/bin/env bash
# The installer under Wine: a silent install with "Start at logon" puts every
# file into Program Files, the Start-menu entry, the uninstall entry and the
# Run value in place; the installed tool and demo run and write the user's
# profiles; the silent uninstall takes away every file it installed, its
# entries and its Run value, and keeps the user's profiles.
# installer-test.sh SETUP_EXE INSTALL_FILE_LIST WINE
set -euo pipefail
setup="$1" list="$2" wine="$3"
drive_c="$WINEPREFIX/drive_c"
folder="$drive_c/Program Files/VORNEX"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/VORNEX Wireless Trackball Mouse.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\io.github.vornex.utility'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
passed=0
failed=0
check() { # description, command...
    local what="$1"
    shift
    if "$@" >/dev/null 2>&1; then
        passed=$((passed + 1))
    else
        echo "FAILED: $what"
        failed=$((failed + 1))
    fi
}
absent() { ! "$@"; }
registry() { "$wine" reg query "$@" </dev/null; }
uninstall_version() { registry "$uninstall_key" /v DisplayVersion | grep -q '@PROJECT_VERSION@'; }
run_value() { registry "$run_key" /v io.github.vornex.utility | grep -F "\"C:\\Program Files\\VORNEX\\vornex.exe\" Hide"; }
# The files the installer packs, from its own list: File "<stage>/<relative path>".
mapfile -t installed < <(sed -n 's|^File ".*/stage/\(.*\)"$|\1|p' "$list")
all_installed() { for f in "${installed[@]}"; do [ -f "$folder/$f" ] || return 1; done; }
none_installed() { for f in "${installed[@]}" uninstall.exe; do [ ! -e "$folder/$f" ] || return 1; done; }
rm -rf "$folder"

"$wine" "$setup" /S /LOGON </dev/null
check "the installer lists files" test "${#installed[@]}" -gt 10
check "every file is installed" all_installed
check "the uninstaller is installed" test -f "$folder/uninstall.exe"
check "the Start-menu entry" test -f "$shortcut"
check "the uninstall entry names the version" uninstall_version
check "Start at logon runs the installed utility in the tray" run_value

# The installed programs run from Program Files.
check "the installed vornexctl downloads into the simulated receiver" \
    "$wine" "C:\\Program Files\\VORNEX\\vornexctl.exe" download --sim
check "the download stored the profiles" test -f "$folder/config/Default1.pro"
trace="$(mktemp)"
"$wine" "C:\\Program Files\\VORNEX\\vornex-demo.exe" --hide --trace "$(winepath -w "$trace")" \
    </dev/null >/dev/null 2>&1 &
demo=$!
for _ in $(seq 300); do grep -q "^in 05 B2" "$trace" 2>/dev/null && break; sleep 0.1; done
check "the installed demo writes its arrival download" grep -q "^out 05 53" "$trace"
"$wine" taskkill /f /im vornex-demo.exe </dev/null >/dev/null 2>&1 || true
wait "$demo" 2>/dev/null || true
rm -f "$trace"

# The uninstaller copies itself away and runs from there: wait for its end.
"$wine" "C:\\Program Files\\VORNEX\\uninstall.exe" /S </dev/null
for _ in $(seq 300); do none_installed && ! registry "$uninstall_key" && break; sleep 0.1; done
check "every installed file is gone" none_installed
check "the uninstall entry is gone" absent registry "$uninstall_key"
check "the Start-menu entry is gone" test ! -e "$shortcut"
check "the Run value is gone" absent run_value
check "the user's profiles stay" test -f "$folder/config/Default1.pro"
rm -rf "$folder"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
