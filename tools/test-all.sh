#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs what is missing, builds everything with warnings as errors and runs
# every test; then runs the tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and each fuzz target for a short while.
# Usage: tools/test-all.sh [build-dir]   (FUZZ_SECONDS=N sets the fuzzing time)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build-test"}
jobs=$(nproc)

"$here/tools/install-deps.sh"

echo "== the quick developer build (CMakePresets.json: dev, unit)"
# The core-only build must need nothing but the compiler, GoogleTest and the
# console fonts: no window, terminal or PNG library is looked for, and no
# program or test links one.
core=$(realpath -m "$build-core")
(cd "$here" && cmake --preset dev -B "$core" >/dev/null)
cmake --build "$core" -j"$jobs"
ctest --test-dir "$core" --output-on-failure -j"$jobs" -L '^unit$'
if grep -iE '^[^#/]*(sdl|curses|png|x11|zlib)[^=]*=' "$core/CMakeCache.txt"; then
  echo "the core-only build looked for a platform library (above)" >&2
  exit 1
fi
while IFS= read -r -d '' program; do
  [ "$(head -c 4 "$program" | od -An -c | tr -d ' ')" = 177ELF ] || continue
  needed=$(objdump -p "$program" | awk '/NEEDED/ {print $2}' |
    grep -vxE 'libstdc\+\+\.so\.6|libm\.so\.6|libgcc_s\.so\.1|libc\.so\.6' || true)
  [ -z "$needed" ] || { echo "$program links $needed" >&2; exit 1; }
done < <(find "$core" -path "$core/CMakeFiles" -prune -o -type f -perm -u+x -print0)

echo "== build and test"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVOKKI_WERROR=ON
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs"

echo "== release builds with warnings as errors (GCC and Clang)"
# Built only: the tests above already ran. The optimiser's warnings differ
# from those of the build above, and a player's first build is a release one.
cmake -S "$here" -B "$build-release" -DCMAKE_BUILD_TYPE=Release -DORVOKKI_WERROR=ON
cmake --build "$build-release" -j"$jobs"
CC=clang-14 CXX=clang++-14 cmake -S "$here" -B "$build-release-clang" \
  -DCMAKE_BUILD_TYPE=Release -DORVOKKI_WERROR=ON
cmake --build "$build-release-clang" -j"$jobs"

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
# Every test runs here, the ones that start the game in a window under Xvfb, in
# tmux or on pipes too, but for three that cannot sensibly:
# - web_page (label browser): the page is WebAssembly made by Emscripten in a
#   build of its own, which these sanitizers do not reach;
# - package: it makes and installs the release package, and a sanitized build
#   is no release (its Depends would name the sanitizer runtimes);
# - windows_wine (label windows): it plays the MinGW-w64 cross build under
#   Wine, which these sanitizers do not reach.
sanitized=$build-sanitize
cmake -S "$here" -B "$sanitized" -DCMAKE_BUILD_TYPE=Debug -DORVOKKI_WERROR=ON \
  -DORVOKKI_SANITIZE=address,undefined -DORVOKKI_BENCH=OFF
cmake --build "$sanitized" -j"$jobs"
# The reports go to files: a game started by a test script may have its
# standard error read by the script or shown in a tmux pane, and a report must
# not be lost there. Any report fails the run, whatever the test made of it.
reports=$sanitized/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
# Usage: sanitized_ctest EXTRA-ASAN-OPTIONS CTEST-ARGUMENTS...
sanitized_ctest() {
  local extra=$1
  shift
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:log_path=$reports/asan$extra \
    UBSAN_OPTIONS=print_stacktrace=1:log_path=$reports/ubsan \
    LSAN_OPTIONS=suppressions=$here/tools/lsan-suppressions.txt:print_suppressions=0 \
    ctest --test-dir "$sanitized" --output-on-failure -j"$jobs" "$@"
}
status=0
sanitized_ctest "" -LE '^(browser|package|fault|windows)$' || status=1
# The window fault test measures how much the game grows under a flood of
# keys. ASan's quarantine keeps freed memory from reuse on purpose, which that
# measure would read as growth, so this test runs without it (every other
# check stays on).
sanitized_ctest :quarantine_size_mb=0 -L '^fault$' || status=1
if [ -n "$(ls -A "$reports")" ]; then
  for report in "$reports"/*; do
    echo "-- $report"
    cat "$report"
  done
  status=1
fi
[ "$status" -eq 0 ] || { echo "the sanitizer run failed" >&2; exit 1; }

echo "== fuzzing"
"$here/tools/fuzz.sh" "${FUZZ_SECONDS:-20}" "$build-fuzz"
