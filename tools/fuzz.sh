#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the libFuzzer targets with clang (with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for the given number of seconds.
# Usage: tools/fuzz.sh [seconds] [build-dir]; the corpora stay in the build dir.
# Each run also starts from the inputs checked in under tests/fuzz/seeds/TARGET
# (FuzzDrawing's is a comb that overflows the fill's seed store), and the
# drawing fuzzer ends with a line that counts its fills and how many of them
# ran out of store.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
build=${2:-"$here/build-fuzz"}
mkdir -p "$build"
build=$(cd "$build" && pwd)
CC=clang-14 CXX=clang++-14 cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVOKKI_WERROR=ON -DORVOKKI_FUZZ=ON -DORVOKKI_SANITIZE=address,undefined \
  -DORVOKKI_TESTS=OFF -DORVOKKI_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target FuzzKeyboard FuzzDrawing FuzzKeyDecoder
for target in FuzzKeyboard FuzzDrawing FuzzKeyDecoder; do
  corpus="$build/corpus/$target"
  seeds=()
  [[ -d "$here/tests/fuzz/seeds/$target" ]] && seeds=("$here/tests/fuzz/seeds/$target")
  mkdir -p "$corpus"
  echo "fuzzing $target for ${seconds}s"
  log="$build/$target.log"
  (cd "$build" && "./tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    "$corpus" "${seeds[@]}" >"$log" 2>&1) || { tail -n 60 "$log"; exit 1; }
  tail -n 12 "$log"
done
# The seed alone overflows the store, so a run that never did has lost its way
# to error 201 (an input format changed under the seed, say).
if grep -q '^FuzzDrawing: .* 0 ended by a full store' "$build/FuzzDrawing.log"; then
  echo "FuzzDrawing never filled its seed store: error 201 went untested" >&2
  exit 1
fi
