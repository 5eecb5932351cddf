#!/usr/bin/env bash
# The long random-event run: VELOR_MONKEY_SEEDS (default 1..20) seeds of VELOR_MONKEY_EVENTS
# (default 2000) random keys, clicks and drags each against the program's windows under Xvfb.
# Uses the sanitizer build when it exists, so that a memory fault stops the run. A failing seed
# leaves tests/monkey/monkey-seed-N.events in the build folder; replay it with
#   VELOR_MONKEY_REPLAY=<that file> scripts/monkey.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VELOR_BUILD:-}"
if [[ -z "$build" ]]; then
  build="$root/build-test"
  [[ -d "$root/build-sanitize" ]] && build="$root/build-sanitize"
fi
"$root/scripts/install-deps.sh"
cmake --build "$build" --target tst_monkey velor_stage >/dev/null
export VELOR_MONKEY_SEEDS="${VELOR_MONKEY_SEEDS:-$(seq -s, 1 20)}"
export VELOR_MONKEY_EVENTS="${VELOR_MONKEY_EVENTS:-2000}"
export QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:fast_unwind_on_malloc=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}"
cd "$build/tests/monkey"
exec xvfb-run -a -s "-screen 0 1280x1024x24" ./tst_monkey
