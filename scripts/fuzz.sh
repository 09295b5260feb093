#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) in build-fuzz/ and runs
# each for SECONDS (default 60), one after the other, starting from the seed
# corpus in fuzz/corpus/<name>. Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
# (target names without the "fuzz_" prefix). Findings land in
# build-fuzz/findings/<name>/ and make the script fail; replay one with
# build-fuzz/fuzz/fuzz_<name> FILE.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build=$("$root/scripts/fuzz-build.sh")
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for dir in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
# The targets save files as the program does, with fsync: on tmpfs that costs nothing.
[ -w /dev/shm ] && export TMPDIR=${TMPDIR:-/dev/shm}
failed=()
for name in "${targets[@]}"; do
    corpus="$build/corpus/$name"
    findings="$build/findings/$name"
    mkdir -p "$corpus" "$findings"
    options=()
    [ -f "$root/fuzz/dict/$name.dict" ] && options+=(-dict="$root/fuzz/dict/$name.dict")
    # A whole skin is a definition and its pictures; every other input is small.
    [ "$name" = skin_load ] && options+=(-max_len=65536)
    echo "== fuzz_$name for ${seconds}s"
    # The working corpus grows in build-fuzz; the committed seeds stay as they are.
    if ! "$build/fuzz/fuzz_$name" "$corpus" "$root/fuzz/corpus/$name" "${options[@]}" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" >"$build/fuzz-$name.log" 2>&1; then
        failed+=("$name")
        tail -n 40 "$build/fuzz-$name.log"
    fi
    grep -E '^#[0-9]+[[:space:]]+DONE' "$build/fuzz-$name.log" | tail -n 1 || tail -n 3 "$build/fuzz-$name.log"
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "findings in: ${failed[*]} (see $build/findings/)" >&2
    exit 1
fi
