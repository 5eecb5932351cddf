#!/usr/bin/env bash
# Installs what is missing, builds the guide, stages it with its res/ (and SES/) folder and
# starts it from that folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" --target velor velor_stage
cd "$root/build/stage"
exec ./velor
