#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the normal build and in
# the build with AddressSanitizer and UndefinedBehaviorSanitizer. Warnings are errors in both.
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
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  run_build "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DVELOR_SANITIZE=ON
