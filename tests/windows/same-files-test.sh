#!/usr/bin/env bash
# vornexctl built for Windows (run under Wine) writes the same profile file,
# macro library, download trace and stored profiles as the Linux vornexctl for
# the same commands, byte for byte.
# same-files-test.sh LINUX_VORNEXCTL WINDOWS_VORNEXCTL CONFIG_SET_INI WINE
set -euo pipefail
linux_tool="$1" windows_tool="$2" template="$3" wine="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Each a portable copy: its files land beside it.
mkdir -p "$work/linux" "$work/windows"
cp "$linux_tool" "$work/linux/vornexctl"
cp "$windows_tool" "$work/windows/vornexctl.exe"
cp "$template" "$work/linux/"
cp "$template" "$work/windows/"
run() { # system, arguments...
    local system="$1"
    shift
    if [ "$system" = linux ]; then
        (cd "$work/linux" && ./vornexctl "$@")
    else
        (cd "$work/windows" && "$wine" ./vornexctl.exe "$@" </dev/null)
    fi
}
for system in linux windows; do
    run "$system" profile new new.pro --index 3 >/dev/null
    run "$system" macro new new.ted >/dev/null
    run "$system" download --sim --trace --profile 2 >"$work/$system/trace.txt"
    run "$system" profile show new.pro >"$work/$system/show.json"
done

failed=0
compared=0
files=(new.pro new.ted trace.txt show.json)
while IFS= read -r file; do files+=("$file"); done < <(cd "$work/linux" && find config -type f | sort)
[ "${#files[@]}" -gt 4 ] || { echo "the download stored no profile"; failed=1; }
for file in "${files[@]}"; do
    compared=$((compared + 1))
    if ! cmp "$work/linux/$file" "$work/windows/$file"; then
        echo "differs: $file"
        failed=$((failed + 1))
    fi
done
[ "$(wc -l <"$work/linux/trace.txt")" -ge 10 ] || { echo "no trace"; failed=$((failed + 1)); }
echo "$((compared - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
