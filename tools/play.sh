#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs what is missing, builds the game and starts it in a window (or, with
# no display, wherever `orvokki` finds best). Options go to orvokki, e.g.
# tools/play.sh --fullscreen
# While it builds, the build's progress shows on standard error: one line that
# keeps changing in a terminal, a line at every tenth otherwise. The
# compiler's output is kept in build-play/build.log and shown when the build
# fails. CMAKE_BUILD_PARALLEL_LEVEL, where set, says how many jobs to build
# with (all the processors otherwise).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-play"
log="$build/build.log"
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

"$here/tools/install-deps.sh" --play
mkdir -p "$build"

# Reads the build's output, keeps all of it in the log and tells how far the
# build has come: Make's "[ 42%]" and Ninja's "[12/80]" lines give the share.
show_progress() {
  local line percent shown=-1 what
  local terminal=false
  [ -t 2 ] && terminal=true
  what="Building the game in ${build#"$here"/}/"
  if $terminal; then printf '%s: configuring' "$what" >&2; else echo "$what ..." >&2; fi
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    # A target found up to date is no progress: a build with nothing to do
    # shows none.
    if [[ $line == *"] Built target "* ]]; then
      continue
    elif [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then
      percent=${BASH_REMATCH[1]}
    elif [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
      percent=$((100 * BASH_REMATCH[1] / BASH_REMATCH[2]))
    else
      continue
    fi
    if $terminal; then
      [ "$percent" -ne "$shown" ] || continue
      shown=$percent
      printf '\r\033[K%s: %d%%' "$what" "$percent" >&2
    elif [ $((percent / 10)) -gt $((shown / 10)) ] || [ "$shown" -lt 0 ]; then
      shown=$percent
      echo "$what: $percent%" >&2
    fi
  done
  if $terminal; then printf '\r\033[K' >&2; fi
}

: >"$log"
if ! {
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVOKKI_TESTS=OFF \
    -DORVOKKI_BENCH=OFF &&
    cmake --build "$build" -j"$jobs" --target orvokki
} 2>&1 | show_progress; then
  cat "$log" >&2
  echo "The build failed; its output is above and in $log." >&2
  exit 1
fi
exec "$build/app/orvokki" "$@"
