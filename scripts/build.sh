#!/usr/bin/env bash
# Configures and builds into build/ with Ninja. Extra arguments go to cmake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/setup-deps.sh"
cmake -S . -B build -G Ninja -Wno-dev "$@" >/dev/null
cmake --build build --parallel "$(nproc)"
