#!/usr/bin/env bash
# Long use: walks a whole prayer time by itself ten times over with short generated recitations
# and prints the resident memory after every walk (growth after the first walk must stay under
# 5 MB), then presses listen 200 times 5 ms apart and checks that the program still answers.
# VELOR_SOAK_TIME picks the prayer time (dv1 ... dv5, default dv5), VELOR_BUILD the build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VELOR_BUILD:-$root/build-test}"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target velor_soak velor_stage >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
ln -s "$build/stage/res" "$work/res"
mkdir "$work/SES"
# A recitation of a fifth of a second for every name of the recitations' table.
sox -q -n -r 22050 -c 1 "$work/tone.wav" synth 0.2 sine 440
lame --quiet "$work/tone.wav" "$work/tone.mp3"
names="$(grep -oE '^ *\{"[A-Za-z0-9]+"' "$root/src/recordings/Recitations.cpp" | tr -d ' {"')"
for name in S0B $names; do cp "$work/tone.mp3" "$work/SES/$name.mp3"; done
echo "$(ls "$work/SES" | wc -l) recitations of 0.2 s"
cd "$work"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
status=0
"$build/tests/soak/velor_soak" --runs 10 --time "${VELOR_SOAK_TIME:-dv5}" || status=1
timeout 120 "$build/tests/soak/velor_soak" --listen-burst 200 || { echo "listen burst: the program hung or failed"; status=1; }
exit "$status"
