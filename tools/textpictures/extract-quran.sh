#!/usr/bin/env bash
# Installs the pinned quran-json package into a temporary folder with npm and copies the
# Qur'anic texts from it into tools/textpictures/quran-source.json and assets/content/arabic.txt.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
npm install --prefix "$work" --no-save --no-audit --no-fund quran-json@3.1.2 >/dev/null
node "$here/extract-quran.mjs" "$work/node_modules/quran-json" "$root"
