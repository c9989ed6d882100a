#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window (or, with
# no display, wherever `orvokki` finds best). Options go to orvokki, e.g.
# tools/play.sh --fullscreen
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-play"

"$here/tools/install-deps.sh" --play
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVOKKI_TESTS=OFF \
  -DORVOKKI_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target orvokki >/dev/null
exec "$build/app/orvokki" "$@"
