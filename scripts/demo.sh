#!/usr/bin/env bash
# The main job without the mouse, on the built program folder.
set -euo pipefail
bin=$(cd "$(dirname "$0")/.." && pwd)/build/bin
echo "program folder: $bin"
"$bin/vornexctl" --help
