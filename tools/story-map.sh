#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Draws the story's map for the README: orvokki-story-map prints every scene
# and answer as a Graphviz graph from the scene tables the game plays, and
# Graphviz's dot lays it out as SVG into doc/story-map.svg. The docs test fails
# when the committed picture no longer shows the story: run this script and
# commit the picture.
#
# Usage: tools/story-map.sh [--build DIR] [--language LANG] [OUT.svg]
#   OUT.svg defaults to doc/story-map.svg and LANG to the game's own. Without
#   --build the tool is built in build-screenshots first; with it, the tool
#   already built in DIR is used.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
usage() {
  echo "usage: $0 [--build DIR] [--language LANG] [OUT.svg]" >&2
  exit 2
}

build=
language=()
while [ $# -gt 0 ]; do
  case $1 in
    --build) [ $# -ge 2 ] || usage; build=$2; shift 2 ;;
    --language) [ $# -ge 2 ] || usage; language=(--language "$2"); shift 2 ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -le 1 ] || usage
out=${1:-"$here/doc/story-map.svg"}

if [ -z "$build" ]; then
  build="$here/build-screenshots"
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVOKKI_TESTS=OFF \
    -DORVOKKI_BENCH=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" --target orvokki-story-map >/dev/null
fi
map=$build/tools/story-map/orvokki-story-map
[ -x "$map" ] || { echo "$0: $map is not built" >&2; exit 1; }
command -v dot >/dev/null || { echo "$0: dot is missing: install Debian's graphviz" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$map" "${language[@]}" >"$work/story.dot"
dot -Tsvg "$work/story.dot" >"$work/story.svg"
mkdir -p "$(dirname "$out")"
mv "$work/story.svg" "$out"
echo "$out: $(grep -c 'class="scene"' "$work/story.dot") scenes, $(grep -c ' -> ' "$work/story.dot") edges"
