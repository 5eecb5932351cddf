#!/usr/bin/env bash
# Builds the text-picture generator and renders assets/pictures/<slot>.bmp and <slot>@2x.bmp
# from assets/content/arabic.txt. An optional argument names a contact sheet PNG to write.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${VELOR_BUILD_DIR:-$root/build-tools}"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target velor_textpictures
QT_QPA_PLATFORM=offscreen "$build/tools/textpictures/velor_textpictures" \
  "$root/assets/content/arabic.txt" "$root/assets/pictures" "$@"
