#!/usr/bin/env bash
# Listens to what the guide's player gives a real PulseAudio server, and reports it in figures.
#
#   scripts/pulse-check.sh [build folder]      (default: build-test; build the target velor_soundcheck)
#
# It starts a private PulseAudio server with a null sink as the default output, records that
# sink's monitor with parec and measures each recording with sox:
#   1. a 3 s tone played before anything happens to the server (the reference);
#   2. a 6 s tone during which the server is killed, and started again 5 s later;
#   3. a 3 s tone played after the server is back, by the same process: it must be heard, as long
#      and as loud as the reference;
#   4. the automatic run of the morning sünnet with a 60 s Fâtiha, longer than its step's 51 s:
#      the whole 60 s must be heard, and the step must last until its end;
#   5. two takes of one process from the default input, two sine sources of 440 and 880 Hz, with
#      the default changed between them: each take must come from the default of its moment.
#   6. the server stopped (SIGSTOP, a hung server) 2 s into a 6 s tone: the playback must go on
#      unheard and end in its time, the player's thread never held 100 ms (on a busy machine, no
#      longer than a key takes there with no server at all); after SIGCONT the next playback of
#      the same process must be heard whole;
#   7. the server stopped before the recordings window opens: the window must open at once and
#      every key of it and of the walkthrough be answered within 100 ms (velor_bench_hung; on a
#      busy machine, no slower than the same keys with no server at all); after SIGCONT the next
#      take must record;
#   8. a socket that takes the connection and never answers, as the server: the same keys within
#      100 ms, and a playback that ends in its time, unheard.
# Rows 7 and 8 need the target velor_bench_hung too. The exit status is the number of failed
# checks (0: all heard).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build-test}" && pwd)"
tool="$build/stage/velor_soundcheck"
bench="$build/tools/bench/velor_bench_hung"
[[ -x "$tool" ]] || { echo "no $tool: build the target velor_soundcheck" >&2; exit 64; }
[[ -x "$bench" ]] || { echo "no $bench: build the target velor_bench_hung" >&2; exit 64; }
for needed in pulseaudio pactl parec sox lame; do
  command -v "$needed" >/dev/null || { echo "missing $needed: run scripts/install-deps.sh" >&2; exit 64; }
done

work="$(mktemp -d)"
export XDG_RUNTIME_DIR="$work/runtime" PULSE_RUNTIME_PATH="$work/runtime/pulse" HOME="$work/home"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" && chmod 700 "$XDG_RUNTIME_DIR"
server=""
player=""
recorder=""
silent=""
cleanup() {
  [[ -n "$server" ]] && kill -CONT "$server" 2>/dev/null
  for pid in "$recorder" "$player" "$server" "$silent"; do
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

start_server() {
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=file:"$work/pulse.log" \
    -L module-native-protocol-unix -L "module-null-sink sink_name=velor_null rate=44100" \
    -L module-always-sink 2>/dev/null &
  server=$!
  for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && { pactl set-default-sink velor_null; return 0; }
    sleep 0.1
  done
  echo "the sound server did not start" >&2
  exit 70
}

stop_server() {
  kill "$server" && wait "$server" 2>/dev/null || true
  server=""
}

# The recorder is given half a second to connect, so that it misses nothing of what follows.
record() {
  parec -d velor_null.monitor --format=s16le --rate=44100 --channels=1 --raw --latency-msec=20 >"$1" &
  recorder=$!
  sleep 0.5
}
# The recorder is stopped a second after the sound, so that it has written all it heard.
stop_recording() {
  sleep 1
  kill "$recorder" 2>/dev/null
  wait "$recorder" 2>/dev/null || true
  recorder=""
}

# Heard seconds (the tone, silence at both ends trimmed) and RMS level in dBFS of a recording.
measure() {
  local raw="$1" heard rms
  heard="$(sox -t raw -r 44100 -e signed -b 16 -c 1 "$raw" -n silence 1 0.01 1% reverse silence 1 0.01 1% reverse \
    stat 2>&1 | awk '/^Length/ {print $3}')"
  rms="$(sox -t raw -r 44100 -e signed -b 16 -c 1 "$raw" -n silence 1 0.01 1% reverse silence 1 0.01 1% reverse \
    stat 2>&1 | awk '/^RMS +amplitude/ {print $3}')"
  awk -v h="${heard:-0}" -v r="${rms:-0}" 'BEGIN { printf "%.2f s, %s dBFS", h, (r > 0 ? sprintf("%.1f", 20 * log(r) / log(10)) : "-inf") }'
}
heard_seconds() { measure "$1" | awk '{print $1}'; }

# Waits until the player's report has $2 (default 1) lines matching $1; the timeout only bounds
# a failure.
await() {
  for _ in $(seq 1200); do
    (($(grep -c -- "$1" "$work/player.out") >= ${2:-1})) && return 0
    sleep 0.1
  done
  echo "no \"$1\" from the player" >&2
  return 1
}

tone() { sox -n -r 44100 -c 1 "$work/$1.wav" synth "$2" sine 440 vol 0.5 && lame --quiet "$work/$1.wav" "$3"; }
tone t3 3 "$work/tone3.mp3"
tone t6 6 "$work/tone6.mp3"
mkdir -p "$work/walk/SES"
tone t60 60 "$work/walk/SES/s0fatiha.mp3"

failures=0
check() { # name, condition (awk expression on $1), value
  if awk -v v="$3" "BEGIN { exit !($2) }"; then echo "  ok    $1"; else echo "  FAIL  $1"; failures=$((failures + 1)); fi
}

start_server
mkfifo "$work/commands"
"$tool" play <"$work/commands" >"$work/player.out" 2>"$work/player.log" &
player=$!
exec 3>"$work/commands"

echo "1. before the restart"
record "$work/before.raw"
echo "$work/tone3.mp3" >&3
await "ended $work/tone3.mp3"
stop_recording
echo "   heard: $(measure "$work/before.raw")"
reference="$(heard_seconds "$work/before.raw")"

echo "2. the server killed 2 s into a 6 s tone, started again 5 s later"
echo "$work/tone6.mp3" >&3
sleep 2
stop_server
sleep 5
start_server
await "ended $work/tone6.mp3"
echo "   the playback ended all the same: $(grep -c "ended $work/tone6.mp3" "$work/player.out") end notice"

echo "3. the next playback, after the restart"
record "$work/after.raw"
echo "$work/tone3.mp3" >&3
await "ended $work/tone3.mp3" 2
stop_recording
after="$(heard_seconds "$work/after.raw")"
echo "   heard: $(measure "$work/after.raw") (reference $reference s)"
echo "   the player said, playback by playback: $(grep -o 'heard [01]' "$work/player.out" | tr '\n' ' ')"
check "the next playback after the restart is heard whole" "v >= $reference - 0.1 && v >= 2.9" "$after"
exec 3>&-
wait "$player" 2>/dev/null || true
player=""

echo "4. the automatic run with a 60 s Fâtiha (its step: 51 s)"
record "$work/walk.raw"
# The walk reads its recitations from the data folder, here one of the check's own.
(cd "$work/walk" && VELOR_DATA_DIR="$work/walk" "$tool" walk >"$work/walk.out" 2>"$work/walk.log") ||
  echo "   the walk ended with status $?"
stop_recording
fatiha="$(heard_seconds "$work/walk.raw")"
shown="$(awk '$2 == "step" && $3 == 6 {from = $1} $2 == "step" && $3 == 7 {to = $1} END {printf "%.2f", (to - from) / 1000}' "$work/walk.out")"
echo "   Fâtiha heard: $(measure "$work/walk.raw"); its step shown for $shown s"
echo "   steps shown (ms since the start): $(awk '$2 == "step" {printf "%s@%s ", $3, $1}' "$work/walk.out")"
check "the 60 s Fâtiha is heard whole" "v >= 59.9" "$fatiha"
check "its step lasts until its end" "v >= 60" "$shown"

echo "5. two takes, the default input changed between them"
pactl load-module module-sine-source source_name=sine440 frequency=440 rate=44100 >/dev/null
pactl load-module module-sine-source source_name=sine880 frequency=880 rate=44100 >/dev/null
pactl set-default-source sine440
mkfifo "$work/takes"
"$tool" record <"$work/takes" >"$work/player.out" 2>"$work/record.log" &
player=$!
exec 4>"$work/takes"
echo "$work/take1.raw" >&4
await "recorded $work/take1.raw"
pactl set-default-source sine880
echo "$work/take2.raw" >&4
await "recorded $work/take2.raw"
exec 4>&-
wait "$player" 2>/dev/null || true
player=""
frequency() { sox -t raw -r 44100 -e signed -b 16 -c 1 "$1" -n stat 2>&1 | awk '/^Rough +frequency/ {print $3}'; }
first="$(frequency "$work/take1.raw")"
second="$(frequency "$work/take2.raw")"
echo "   take 1: ${first:-none} Hz; take 2: ${second:-none} Hz"
check "the first take comes from the default of its start (440 Hz)" "v > 400 && v < 480" "${first:-0}"
check "the second take follows the changed default (880 Hz)" "v > 840 && v < 920" "${second:-0}"

# The walkthrough's takbir has a recitation of its own in the bench's data folder.
mkdir -p "$work/hung/SES"
cp "$work/tone3.mp3" "$work/hung/SES/tekbir.mp3"
hung_bench() { # report file; the environment names the server
  QT_QPA_PLATFORM=offscreen VELOR_MODULE_DIR="$build/stage" VELOR_DATA_DIR="$work/hung" "$bench" 4 >"$1" 2>"$1.log" ||
    echo "   the bench ended with status $?"
  sed 's/^/   /' "$1"
}
slowest_of() { awk '/^slowest key to paint/ {print $5}' "$1"; }
# The same keys with no server to ask at all: what the machine's own load costs a key.
echo "the keys with no sound server at all, the measure of this machine's own load:"
PULSE_SERVER="unix:$work/no-server" hung_bench "$work/bench0.out"
baseline="$(slowest_of "$work/bench0.out")"
# Within 100 ms, or no slower than without a server, when the machine is busy.
limit="$(awk -v b="${baseline:-0}" 'BEGIN { print (b > 100 ? b * 1.25 : 100) }')"

echo "6. the server stopped (SIGSTOP) 2 s into a 6 s tone, continued after the tone"
mkfifo "$work/commands6"
"$tool" play <"$work/commands6" >"$work/player.out" 2>"$work/player6.log" &
player=$!
exec 3>"$work/commands6"
echo "$work/tone6.mp3" >&3
sleep 2
kill -STOP "$server"
started="$(date +%s%N)"
await "ended $work/tone6.mp3"
ended_after="$(awk -v s="$started" -v e="$(date +%s%N)" 'BEGIN { printf "%.1f", (e - s) / 1e9 }')"
echo "   the playback ended ${ended_after} s after the stop; the player said: $(grep -o 'heard [01]' "$work/player.out" | tr '\n' ' ')"
check "the playback is told unheard while the server hangs" "v >= 1" "$(grep -c 'heard 0' "$work/player.out")"
# What was heard before the stop counts as played, the rest is timed from the moment the stream
# was found silent: 4 s left and the 2 s deadline, within 2 s.
check "it ends in its time (within 8 s of the stop)" "v <= 8" "$ended_after"
kill -CONT "$server"
record "$work/continued.raw"
echo "$work/tone3.mp3" >&3
await "ended $work/tone3.mp3"
stop_recording
continued="$(heard_seconds "$work/continued.raw")"
echo "   after SIGCONT, heard: $(measure "$work/continued.raw") (reference $reference s)"
check "the next playback after SIGCONT is heard whole" "v >= $reference - 0.1 && v >= 2.9" "$continued"
exec 3>&-
wait "$player" 2>/dev/null || true
player=""
stall="$(awk '$2 == "longest" {print $4}' "$work/player.out")"
echo "   the player's thread was held at most ${stall:-?} ms"
check "the player's thread is never held ${limit} ms" "v < $limit" "${stall:-100000}"

echo "7. the server stopped before the recordings window opens"
kill -STOP "$server"
hung_bench "$work/bench7.out"
slowest="$(slowest_of "$work/bench7.out")"
check "every key answered within ${limit} ms while the server hangs" "v > 0 && v < $limit" "${slowest:-100000}"
check "the recordings window says it looks for the microphones" "v >= 1" "$(grep -c 'Mikrofonlar aranıyor' "$work/bench7.out")"
kill -CONT "$server"
mkfifo "$work/takes7"
"$tool" record <"$work/takes7" >"$work/player.out" 2>"$work/record7.log" &
player=$!
exec 4>"$work/takes7"
echo "$work/take3.raw" >&4
await "recorded $work/take3.raw"
exec 4>&-
wait "$player" 2>/dev/null || true
player=""
third="$(frequency "$work/take3.raw")"
echo "   the take after SIGCONT: ${third:-none} Hz"
check "the next take after SIGCONT records (880 Hz)" "v > 840 && v < 920" "${third:-0}"

echo "8. a socket that takes the connection and never answers"
python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1]); s.listen(16)
held = []
while True:
    held.append(s.accept())
' "$work/silent" &
silent=$!
for _ in $(seq 50); do [[ -S "$work/silent" ]] && break; sleep 0.1; done
PULSE_SERVER="unix:$work/silent" hung_bench "$work/bench8.out"
slowest="$(slowest_of "$work/bench8.out")"
check "every key answered within ${limit} ms with a silent server" "v > 0 && v < $limit" "${slowest:-100000}"
mkfifo "$work/commands8"
PULSE_SERVER="unix:$work/silent" "$tool" play <"$work/commands8" >"$work/player.out" 2>"$work/player8.log" &
player=$!
exec 3>"$work/commands8"
started="$(date +%s%N)"
echo "$work/tone3.mp3" >&3
await "ended $work/tone3.mp3"
ended_after="$(awk -v s="$started" -v e="$(date +%s%N)" 'BEGIN { printf "%.1f", (e - s) / 1e9 }')"
exec 3>&-
wait "$player" 2>/dev/null || true
player=""
echo "   the 3 s tone ended after ${ended_after} s; the player said: $(grep -o 'heard [01]' "$work/player.out" | tr '\n' ' ')"
check "the playback is told unheard" "v >= 1" "$(grep -c 'heard 0' "$work/player.out")"
check "it ends in its time (3 s, within 1.5 s)" "v <= 4.5" "$ended_after"
kill "$silent" 2>/dev/null; wait "$silent" 2>/dev/null || true
silent=""

echo "$failures failed"
exit "$failures"
