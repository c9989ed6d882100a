#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the browser page (with --build), or plays the built page in headless
# Chromium, headless Firefox and a WebKitGTK window and judges what they show
# with the shared scaler's own pictures and the screenshot check
# (page-test.mjs). Firefox and WebKit get an X server of their own. The build
# is a test of its own (web_page_build), which the page test needs first, so
# that it is timed and made once. Usage:
#   run-web-test.sh --build SOURCE_DIR WEB_BUILD_DIR
#   run-web-test.sh SOURCE_DIR WEB_BUILD_DIR REPLAY_BINARY SHOT_CHECK_BINARY ROAD_BINARY
#                   SCALED_CHECK_BINARY GAME_BINARY
set -euo pipefail
build_only=
if [[ ${1:-} == --build ]]; then
  build_only=yes
  shift
fi
source_dir=$1
build_dir=$2
here=$(cd "$(dirname "$0")" && pwd)

# Debian's Emscripten runs its JavaScript tools on the machine's Node.js, which
# must be able to find Debian's acorn.
for modules in /usr/share/nodejs /usr/lib/nodejs; do
  if [[ -d $modules/acorn ]]; then
    export NODE_PATH=${NODE_PATH:+$NODE_PATH:}$modules
    break
  fi
done

if [[ -n $build_only ]]; then
  emcmake cmake -S "$source_dir" -B "$build_dir" -DORVOKKI_WERROR=ON >/dev/null
  cmake --build "$build_dir" -j"$(nproc)"
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
  exit 0
fi
replay=$3
shot_check=$4
road=$5
scaled_check=$6
game=$7
for file in index.html orvokki.js orvokki.wasm sw.js manifest.webmanifest icon-32.png icon-192.png \
    icon-512.png; do
  [[ -s $build_dir/web/$file ]] || { echo "the page has no $file" >&2; exit 1; }
done

[[ -d $here/node_modules ]] || { echo "the browser drivers are not installed: run-web-test.sh --build" >&2; exit 1; }
exec xvfb-run -a -s "-screen 0 1920x1080x24" \
  node "$here/page-test.mjs" "$build_dir/web" "$replay" "$road" "$shot_check" "$scaled_check" \
  "$game"
