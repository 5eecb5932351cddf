#!/usr/bin/env bash
# Start-up benchmark. Starts the built program and a bare Qt window of the main window's size
# (tools/bench) alternately, each under /usr/bin/time -v, on one Xvfb server, and prints the
# medians of:
#   - process start to the splash painted and to the main window painted (the program's
#     "velor.startup" log, enabled through QT_LOGGING_RULES) and to the bare window painted;
#   - CPU time (user + system) and peak memory (maximum resident set size). The program runs
#     until its opening timer hid the splash, so these cover the whole start; the bare window
#     quits once it painted;
#   - the ratios program / bare window, taken pair by pair (run i of each), then the median.
#
#   scripts/bench-startup.sh [build folder] [runs] [baseline build folder]     (default: build, 10)
#
# With a baseline (another build of the program, say of an earlier commit), each round also
# starts the baseline's program, and the report adds its column and the ratio program / baseline:
# a before/after taken on the same machine at the same moment.
#
# Build the targets velor, velor_stage and velor_bench_window first (a Release build measures
# what users run).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-10}"
baseline="${3:+$(cd "$3" && pwd)}"
stage="$build/stage"
bare="$build/tools/bench/velor_bench_window"
for program in "$stage/velor" "$bare" ${baseline:+"$baseline/stage/velor"}; do
  if [[ ! -x "$program" ]]; then
    echo "No program at $program: build the targets velor, velor_stage and velor_bench_window first" >&2
    exit 1
  fi
done
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs" ${baseline:+"$baseline"}
fi
export QT_QPA_PLATFORM=xcb

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
now() { date +%s%3N; }
# The value of one line of /usr/bin/time -v's report.
timed() { awk -F': ' -v k="$1" 'index($0, k) {print $2; exit}' "$2"; }
cpu() { awk -v u="$(timed 'User time' "$1")" -v s="$(timed 'System time' "$1")" 'BEGIN {print (u + s) * 1000}'; }
# A milestone's time since the start, or "-" when the log lacks it.
milestone() { awk -v m="$1" -v s="$2" '$2 == m {t = $3 - s; exit} END {print (t == "" ? "-" : t)}' "$3"; }

# Reads the program's log through a pipe as it is written, until it tells that the splash went,
# then ends the program (the child of /usr/bin/time, which then reports). The read blocks between
# lines: polling the log would take processor time from the very start being measured, which
# the bare window, run in the foreground, does not pay.
run_program() {
  local log="$1" report="$2" from="${3:-$stage}" start line
  local pipe="$work/log.pipe"
  rm -f "$pipe" "$log"
  mkfifo "$pipe"
  start=$(now)
  (cd "$from" && QT_LOGGING_RULES="velor.startup.debug=true" exec /usr/bin/time -v -o "$report" ./velor 2>"$pipe") &
  local timer=$!
  while IFS= read -r -t 15 line; do
    printf '%s\n' "$line" >>"$log"
    [[ "$line" == *splash-hidden* ]] && break
  done <"$pipe"
  local program
  program="$(pgrep -P "$timer" || true)"
  [[ -n "$program" ]] && kill "$program" 2>/dev/null || true
  wait "$timer" 2>/dev/null || true
  echo "$(milestone splash-painted "$start" "$log") $(milestone main-window-painted "$start" "$log")" \
       "$(cpu "$report") $(timed 'Maximum resident set size' "$report")"
}

run_bare() {
  local log="$1" report="$2" start
  start=$(now)
  /usr/bin/time -v -o "$report" "$bare" 2>"$log" || true
  echo "$(milestone painted "$start" "$log") $(cpu "$report") $(timed 'Maximum resident set size' "$report")"
}

# One run of each first, unmeasured, so that all start from a warm file cache.
run_bare "$work/warm.log" "$work/warm.time" >/dev/null
run_program "$work/warm.log" "$work/warm.time" >/dev/null
[[ -n "$baseline" ]] && run_program "$work/warm.log" "$work/warm.time" "$baseline/stage" >/dev/null
for ((run = 1; run <= runs; ++run)); do
  # columns: bare painted, bare CPU, bare peak, splash painted, main painted, program CPU,
  # program peak, then the same four of the baseline
  echo "$(run_bare "$work/bare$run.log" "$work/bare$run.time")" \
       "$(run_program "$work/velor$run.log" "$work/velor$run.time")" \
       "$([[ -n "$baseline" ]] && run_program "$work/base$run.log" "$work/base$run.time" "$baseline/stage")" \
       >>"$work/results"
done

median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
column() { awk -v c="$1" '$c != "" && $c != "-" {print $c}' "$work/results" | median; }
ratio() { awk -v a="$1" -v b="$2" '$a != "" && $a != "-" && $b > 0 {print $a / $b}' "$work/results" | median | awk '$1 != "-" {printf "%.2f", $1}'; }
mib() { awk -v k="$1" 'BEGIN {if (k == "-") print "-"; else printf "%.1f", k / 1024}'; }
echo "Start-up of $stage/velor against a bare Qt window, medians of $runs alternating runs:"
if [[ -z "$baseline" ]]; then
  printf '  %-32s %10s %10s %10s\n' "" "program" "bare" "ratio"
  printf '  %-32s %10s\n' "start to splash painted (ms)" "$(column 4)"
  printf '  %-32s %10s %10s %10s\n' "start to main window painted (ms)" "$(column 5)" "$(column 1)" "$(ratio 5 1)"
  printf '  %-32s %10s %10s %10s\n' "CPU time (ms)" "$(column 6)" "$(column 2)" "$(ratio 6 2)"
  printf '  %-32s %10s %10s %10s\n' "peak memory (MiB)" "$(mib "$(column 7)")" "$(mib "$(column 3)")" "$(ratio 7 3)"
else
  echo "and the baseline $baseline/stage/velor:"
  printf '  %-32s %10s %10s %10s %10s %10s %10s\n' "" "program" "baseline" "bare" "prog/bare" "base/bare" "prog/base"
  printf '  %-32s %10s %10s %10s %10s %10s %10s\n' "start to splash painted (ms)" "$(column 4)" "$(column 8)" "" "" "" "$(ratio 4 8)"
  printf '  %-32s %10s %10s %10s %10s %10s %10s\n' "start to main window painted (ms)" "$(column 5)" "$(column 9)" "$(column 1)" "$(ratio 5 1)" "$(ratio 9 1)" "$(ratio 5 9)"
  printf '  %-32s %10s %10s %10s %10s %10s %10s\n' "CPU time (ms)" "$(column 6)" "$(column 10)" "$(column 2)" "$(ratio 6 2)" "$(ratio 10 2)" "$(ratio 6 10)"
  printf '  %-32s %10s %10s %10s %10s %10s %10s\n' "peak memory (MiB)" "$(mib "$(column 7)")" "$(mib "$(column 11)")" "$(mib "$(column 3)")" "$(ratio 7 3)" "$(ratio 11 3)" "$(ratio 7 11)"
fi
