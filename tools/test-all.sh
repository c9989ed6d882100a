#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every test; then runs the unit tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and each fuzz target for a short while.
# Usage: tools/test-all.sh [build-dir]   (FUZZ_SECONDS=N sets the fuzzing time)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build-test"}
jobs=$(nproc)

"$here/tools/install-deps.sh"

echo "== build and test"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVOKKI_WERROR=ON
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs"

echo "== unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$here" -B "$build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DORVOKKI_WERROR=ON \
  -DORVOKKI_SANITIZE=address,undefined -DORVOKKI_BENCH=OFF
cmake --build "$build-sanitize" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$build-sanitize" --output-on-failure -j"$jobs" -L unit

echo "== fuzzing"
"$here/tools/fuzz.sh" "${FUZZ_SECONDS:-20}" "$build-fuzz"
