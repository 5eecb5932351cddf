#!/usr/bin/env bash
# Installs what is missing, builds the guide, stages it with its res/ (and SES/) folder and
# starts it. The program finds res/ and SES/ beside itself, as the installed one finds its data
# folder, so it starts from any folder; arguments are passed on (`scripts/run.sh --help`).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" --target velor velor_stage
exec "$root/build/stage/velor" "$@"
