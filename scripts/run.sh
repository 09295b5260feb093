#!/usr/bin/env bash
# Builds the utility and runs its main job against the simulated receiver.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
exec "$root/scripts/demo.sh" "$@"
