#!/usr/bin/env bash
# Start-up benchmark: starts the built program ten times under Xvfb and reports the median time
# from process start to the splash painted, to the main window shown and to the splash hidden
# (the opening timer's tick, about 2 s after the main window was made), and the peak memory.
# The program tells these moments in its log when QT_LOGGING_RULES enables "velor.startup".
#
#   scripts/bench-startup.sh [build folder] [runs]     (default: build, 10)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-10}"
stage="$build/stage"
if [[ ! -x "$stage/velor" ]]; then
  echo "No program at $stage/velor: build the target velor first" >&2
  exit 1
fi
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$stage"
for ((run = 1; run <= runs; ++run)); do
  log="$work/run$run.log"
  start=$(date +%s%3N)
  QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="velor.startup.debug=true" ./velor 2>"$log" &
  pid=$!
  for ((wait = 0; wait < 150; ++wait)); do
    grep -q 'splash-hidden' "$log" && break
    sleep 0.1
  done
  sleep 0.3
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  milestone() { awk -v m="$1" -v s="$start" '$2 == m {print $3 - s; exit}' "$log"; }
  echo "$(milestone splash-painted) $(milestone main-window-shown) $(milestone splash-hidden) $peak" >>"$work/results"
done

median() { sort -n | awk '{v[NR] = $1} END {if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
column() { awk -v c="$1" '$c != "" {print $c}' "$work/results" | median; }
echo "Start-up of $stage/velor, median of $runs runs:"
echo "  process start to splash painted:    $(column 1) ms"
echo "  process start to main window shown: $(column 2) ms"
echo "  process start to splash hidden:     $(column 3) ms"
echo "  peak memory (VmHWM), median:        $(column 4) KiB"
echo "  peak memory (VmHWM), largest:       $(awk '{print $4}' "$work/results" | sort -n | tail -1) KiB"
