#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs what is missing, builds everything with warnings as errors and runs
# every test; then runs the tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and each fuzz target for a short while.
#
# The work is done in stages, each of which prints its name when it starts and
# how long it took when it ends; the last lines sum them up. A failing ctest
# run prints the whole output of each test that failed, after the run.
# Usage: tools/test-all.sh [--stages NAME,NAME...] [build-dir]
#   --stages runs only the stages named (tools/test-all.sh --list names them),
#   in their order here, for a quicker look; CI runs them all.
#   FUZZ_SECONDS=N sets the fuzzing time of each target, CTEST_TIMEOUT=N the
#   bound of a test that sets none of its own (300 s).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
all_stages=(install format dev full cross test clang s390x sanitize fuzz)
wanted=",$(IFS=,; echo "${all_stages[*]}"),"
while [ $# -gt 0 ]; do
  case $1 in
    --stages) wanted=",$2,"; shift 2 ;;
    --list) printf '%s\n' "${all_stages[@]}"; exit 0 ;;
    -*) echo "usage: tools/test-all.sh [--stages NAME,NAME...] [--list] [build-dir]" >&2; exit 2 ;;
    *) break ;;
  esac
done
for name in ${wanted//,/ }; do
  case " ${all_stages[*]} " in
    *" $name "*) ;;
    *) echo "tools/test-all.sh: no stage $name (there are: ${all_stages[*]})" >&2; exit 2 ;;
  esac
done
build=${1:-"$here/build-test"}
jobs=$(nproc)
# A hang fails in minutes, not at the end of the job's time. Tests that take
# long by nature (a browser, Wine, a build) set a bound of their own.
timeout=${CTEST_TIMEOUT:-300}

# Every build, the ones that tests make of their own too, compiles through
# ccache when it is installed (CMakeLists.txt: ORVOKKI_CCACHE). Paths inside
# the tree reach ccache relative to it, and the folder a compile runs in is no
# part of its key, so that a fresh clone in another folder finds what an
# earlier clone compiled (a debug build's line tables may then name the
# earlier clone's folder; the release builds map their folders away).
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$here} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

# --- Stages -------------------------------------------------------------------
stage=
stage_start=0
run_start=$(date +%s%3N)
times=()
seconds_since() { awk -v a="$1" -v b="$(date +%s%3N)" 'BEGIN { printf "%.1f", (b - a) / 1000 }'; }
# stage NAME WHAT: starts the stage, or returns false when it is not wanted.
stage() {
  case $wanted in *",$1,"*) ;; *) return 1 ;; esac
  stage=$1
  stage_start=$(date +%s%3N)
  echo "== stage $1: $2 ($(date +%T))"
}
stage_done() {
  local took
  took=$(seconds_since "$stage_start")
  times+=("$stage $took")
  echo "== stage $stage passed in $took s"
  stage=
}
summary() {
  local status=$1
  if [ -n "$stage" ]; then
    times+=("$stage $(seconds_since "$stage_start") FAILED")
    echo "== stage $stage FAILED after $(seconds_since "$stage_start") s" >&2
  fi
  echo "== stage times (s), $jobs processors:"
  [ ${#times[@]} -eq 0 ] || printf '   %s\n' "${times[@]}"
  echo "== all: $(seconds_since "$run_start") s, $([ "$status" -eq 0 ] && echo passed || echo FAILED)"
}
trap 'summary $?' EXIT

# The whole output of each test that failed in the last ctest run in $1.
failed_logs() {
  local dir=$1 name
  [ -f "$dir/Testing/Temporary/LastTestsFailed.log" ] || return 0
  while IFS= read -r name; do
    name=${name#*:}
    echo "---------- the log of $name ----------"
    awk -v name="$name" '
      $0 ~ /^[0-9]+\/[0-9]+ Test: / && substr($0, index($0, "Test: ") + 6) == name { shown = 1 }
      shown { print }
      shown && index($0, "\"" name "\" time elapsed:") == 1 { exit }
    ' "$dir/Testing/Temporary/LastTest.log"
  done <"$dir/Testing/Temporary/LastTestsFailed.log"
}
# Usage: run_ctest BUILD-DIR CTEST-ARGUMENTS... (false when a test failed)
run_ctest() {
  local dir=$1
  shift
  if ! ctest --test-dir "$dir" -j"$jobs" --timeout "$timeout" "$@"; then
    failed_logs "$dir"
    return 1
  fi
}

if stage install "the Debian packages the build and the tests need"; then
  "$here/tools/install-deps.sh"
  stage_done
fi

if stage format "the C++ sources laid out as .clang-format has it"; then
  # Debian 12's clang-format, whose layout the tree follows (another version
  # lays out some lines otherwise): every tracked C++ file, as it is.
  (cd "$here" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror)
  stage_done
fi

if stage dev "the quick developer build (CMakePresets.json: dev, unit)"; then
  # The core-only build must need nothing but the compiler, GoogleTest and
  # the console fonts: no window, terminal or PNG library is looked for, and
  # no program or test links one.
  core=$(realpath -m "$build-core")
  (cd "$here" && cmake --preset dev -B "$core" >/dev/null)
  cmake --build "$core" -j"$jobs"
  run_ctest "$core" -L '^unit$'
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
  stage_done
fi

if stage full "the full build with warnings as errors"; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVOKKI_WERROR=ON >/dev/null
  cmake --build "$build" -j"$jobs"
  stage_done
fi

if stage cross "the page with Emscripten and the Windows ZIP with MinGW-w64 (tests labelled build)"; then
  # Made before the tests that play them, so that they are timed by
  # themselves and load no machine beside tests that wait for a window.
  run_ctest "$build" -L '^build$'
  stage_done
fi

if stage test "every test of the full build"; then
  # The only run of the browser, Wine and terminal emulator tests: what they
  # play is built apart from this build's compiler flags (Emscripten, the
  # MinGW-w64 cross build) or is the emulators' own doing.
  # The builds above are not made again: their tests are left out, and so
  # is adding them as the tests' fixtures (-FA).
  run_ctest "$build" -LE '^build$' -FA '.*'
  stage_done
fi

if stage clang "a release build with Clang and warnings as errors"; then
  # Built only: the tests above already ran. The optimiser's warnings differ
  # from those of the build above, and a player's first build is a release
  # one; GCC's release build is the one the source archive test makes.
  CC=clang-14 CXX=clang++-14 cmake -S "$here" -B "$build-release-clang" \
    -DCMAKE_BUILD_TYPE=Release -DORVOKKI_WERROR=ON >/dev/null
  cmake --build "$build-release-clang" -j"$jobs"
  stage_done
fi

if stage s390x "the unit tests of a big-endian cross build (s390x) under qemu"; then
  # Built first as a plain cross build, with no emulator: nothing of the
  # target may run while it builds. Then configured again with qemu-user as
  # its emulator (tools/linux-cross.cmake finds it) and the unit tests run,
  # so that a fault of byte order cannot land.
  # The icon is drawn by the dev stage's icon tool when that stage ran.
  cross=$build-s390x
  icon_tool=$(realpath -m "$build-core/tools/icon/orvokki-icon")
  [ -x "$icon_tool" ] || icon_tool=
  cmake -S "$here" -B "$cross" -DCMAKE_TOOLCHAIN_FILE="$here/tools/s390x-linux-gnu.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR= -DORVOKKI_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=Release \
    -DORVOKKI_WERROR=ON -DORVOKKI_ICON_TOOL="$icon_tool" >/dev/null
  cmake --build "$cross" -j"$jobs"
  cmake -U CMAKE_CROSSCOMPILING_EMULATOR "$cross" >/dev/null
  cmake --build "$cross" -j"$jobs"
  run_ctest "$cross" -L '^unit$'
  stage_done
fi

if stage sanitize "the tests under AddressSanitizer and UndefinedBehaviorSanitizer"; then
  # Every test runs here, the ones that start the game in a window under
  # Xvfb, in tmux or on pipes too, but for those that cannot sensibly or have
  # nothing more to find:
  # - browser: the page is WebAssembly made by Emscripten in a build of its
  #   own, which these sanitizers do not reach;
  # - package: it makes and installs the release package, and a sanitized
  #   build is no release (its Depends would name the sanitizer runtimes);
  # - windows: it plays the MinGW-w64 cross build under Wine, which these
  #   sanitizers do not reach;
  # - emulators: the terminal emulators' keys reach the same key decoder that
  #   the tmux test and the unit tests drive here; what the emulators send is
  #   theirs, checked once in the full run.
  sanitized=$build-sanitize
  cmake -S "$here" -B "$sanitized" -DCMAKE_BUILD_TYPE=Debug -DORVOKKI_WERROR=ON \
    -DORVOKKI_SANITIZE=address,undefined -DORVOKKI_BENCH=OFF >/dev/null
  cmake --build "$sanitized" -j"$jobs"
  # The reports go to files: a game started by a test script may have its
  # standard error read by the script or shown in a tmux pane, and a report
  # must not be lost there. Any report fails the run, whatever the test made
  # of it.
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
      run_ctest "$sanitized" "$@"
  }
  status=0
  sanitized_ctest "" -LE '^(browser|package|fault|windows|emulators)$' || status=1
  # The window fault test measures how much the game grows under a flood of
  # keys. ASan's quarantine keeps freed memory from reuse on purpose, which
  # that measure would read as growth, so this test runs without it (every
  # other check stays on).
  sanitized_ctest :quarantine_size_mb=0 -L '^fault$' || status=1
  if [ -n "$(ls -A "$reports")" ]; then
    for report in "$reports"/*; do
      echo "-- $report"
      cat "$report"
    done
    status=1
  fi
  [ "$status" -eq 0 ] || { echo "the sanitizer run failed" >&2; exit 1; }
  stage_done
fi

if stage fuzz "each fuzz target for ${FUZZ_SECONDS:-20} s"; then
  "$here/tools/fuzz.sh" "${FUZZ_SECONDS:-20}" "$build-fuzz"
  stage_done
fi
