#!/usr/bin/env bash
# Listens to the practice of the "Ezber" window on a real PulseAudio server, and reports it in
# figures.
#
#   scripts/memorize-sound-check.sh [build folder]   (default: build; build the target velor_memorizecheck)
#
# It starts a private PulseAudio server with a null sink as the default output, puts a reciter's
# verse 1:3 (a 1.5 s tone) into a verse cache, and has the Fâtiha's third part listened to once
# and then repeated three times, recording the sink's monitor with parec. The recording is cut
# into its stretches of sound: four, each as long as the verse, and between the repeated ones a
# pause as long as the verse. The exit status is the number of failed checks (0: all heard).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
tool="$build/stage/velor_memorizecheck"
[[ -x "$tool" ]] || { echo "no $tool: build the target velor_memorizecheck" >&2; exit 64; }
for needed in pulseaudio pactl parec sox lame python3; do
  command -v "$needed" >/dev/null || { echo "missing $needed" >&2; exit 64; }
done

work="$(mktemp -d)"
export XDG_RUNTIME_DIR="$work/runtime" PULSE_RUNTIME_PATH="$work/runtime/pulse" HOME="$work/home"
export VELOR_MODULE_DIR="$build/stage"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" && chmod 700 "$XDG_RUNTIME_DIR"
server=""
recorder=""
cleanup() {
  for pid in "$recorder" "$server"; do
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=file:"$work/pulse.log" \
  -L module-native-protocol-unix -L "module-null-sink sink_name=velor_null rate=44100" \
  -L module-always-sink 2>/dev/null &
server=$!
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl set-default-sink velor_null

verse=1.5
mkdir -p "$work/verses/reciter"
sox -n -r 44100 -c 1 "$work/verse.wav" synth "$verse" sine 440 vol 0.5
lame --quiet "$work/verse.wav" "$work/verses/reciter/001003.mp3"

parec -d velor_null.monitor --format=s16le --rate=44100 --channels=1 --raw --latency-msec=20 >"$work/heard.raw" &
recorder=$!
sleep 0.5
"$tool" "$work/verses" "$work/velor.conf" >"$work/practice.out" 2>"$work/practice.log"
sleep 1
kill "$recorder" 2>/dev/null
wait "$recorder" 2>/dev/null || true
recorder=""
sed 's/^/   practice: /' "$work/practice.out"

# The stretches of sound: 10 ms windows louder than 1 % of full scale, gaps under 50 ms bridged.
python3 - "$work/heard.raw" "$verse" <<'PY'
import array, math, sys
samples = array.array("h")
with open(sys.argv[1], "rb") as f:
    samples.frombytes(f.read())
verse = float(sys.argv[2])
window = 441
loud = []
for start in range(0, len(samples) - window + 1, window):
    chunk = samples[start:start + window]
    loud.append(math.sqrt(sum(s * s for s in chunk) / window) > 327)
stretches = []
for i, on in enumerate(loud):
    if on and stretches and i - stretches[-1][1] <= 5:
        stretches[-1][1] = i + 1
    elif on:
        stretches.append([i, i + 1])
stretches = [(a / 100, b / 100) for a, b in stretches]
for n, (a, b) in enumerate(stretches, 1):
    print(f"   sound {n}: {b - a:.2f} s" + (f", after a pause of {a - stretches[n - 2][1]:.2f} s" if n > 1 else ""))
failures = 0
def check(what, ok):
    global failures
    print(f"  {'ok  ' if ok else 'FAIL'}  {what}")
    failures += not ok
check("four stretches of sound: the part once, then three times", len(stretches) == 4)
check("each as long as the verse (within 0.1 s)", all(abs((b - a) - verse) <= 0.1 for a, b in stretches))
if len(stretches) == 4:
    pauses = [stretches[i][0] - stretches[i - 1][1] for i in (2, 3)]
    check(f"the pauses between the repeats as long as the verse (within 0.25 s): {pauses[0]:.2f} s, {pauses[1]:.2f} s",
          all(abs(p - verse) <= 0.25 for p in pauses))
print(f"{failures} failed")
sys.exit(failures)
PY
