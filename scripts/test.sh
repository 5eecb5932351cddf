#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the normal build and in
# the build with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer. Warnings are
# errors in both. Leaks are checked at every test's exit; tests/lsan.supp names the few
# allocations that libraries keep for the life of the process (full stacks are needed to match
# them, hence the slower unwinder).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
jobs="$(nproc)"
run_build() {
  local dir="$1"; shift
  cmake -S "$root" -B "$dir" -G Ninja -DVELOR_WERROR=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}
run_build "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
  run_build "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DVELOR_SANITIZE=ON
