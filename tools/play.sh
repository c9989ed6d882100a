#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs what is missing, builds the game and starts it in a window (or, with
# no display, wherever `orvokki` finds best). Options go to orvokki, e.g.
# tools/play.sh --fullscreen
# The build says only that it is under way; the compiler's output is kept in
# build-play/build.log and shown when the build fails.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-play"
log="$build/build.log"

"$here/tools/install-deps.sh" --play
mkdir -p "$build"
echo "Building the game in $build ..."
if ! {
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVOKKI_TESTS=OFF \
    -DORVOKKI_BENCH=OFF &&
    cmake --build "$build" -j"$(nproc)" --target orvokki
} >"$log" 2>&1; then
  cat "$log" >&2
  echo "The build failed; its output is above and in $log." >&2
  exit 1
fi
exec "$build/app/orvokki" "$@"
