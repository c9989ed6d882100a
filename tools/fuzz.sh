#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for the given number of seconds.
# Usage: tools/fuzz.sh [seconds] [build-dir]; the corpora stay in the build dir.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
build=${2:-"$here/build-fuzz"}
mkdir -p "$build"
build=$(cd "$build" && pwd)
CC=clang-14 CXX=clang++-14 cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVOKKI_WERROR=ON -DORVOKKI_FUZZ=ON -DORVOKKI_SANITIZE=address,undefined \
  -DORVOKKI_TESTS=OFF -DORVOKKI_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target FuzzKeyboard FuzzDrawing
for target in FuzzKeyboard FuzzDrawing; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "fuzzing $target for ${seconds}s"
  (cd "$build" && "./tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    "$corpus" 2>&1 | tail -n 12)
done
