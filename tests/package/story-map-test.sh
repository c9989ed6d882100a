#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The README's story map must show the story as it is now: the map is drawn
# again with tools/story-map.sh and compared with doc/story-map.svg in what it
# says (every node and edge, their names and every word of their labels, in
# order; of a scene its name), not in where Graphviz placed them, which
# depends on the fonts of the machine. A scene, an answer or a flag changed
# without renewing the picture fails here.
# Usage: story-map-test.sh SOURCE-DIR BUILD-DIR
set -euo pipefail
source=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
committed=$source/doc/story-map.svg
[ -f "$committed" ] || { echo "FAIL: doc/story-map.svg is missing; run tools/story-map.sh" >&2; exit 1; }

"$source/tools/story-map.sh" --build "$build" "$work/story-map.svg" >/dev/null

# What a picture says: the elements' ids, titles and texts, one a line. Of a
# scene's box only its name counts: the first words under it follow every
# edit of the narration, and an old wording there misleads nobody.
says() {
  grep -o '<g id="[^"]*" class="[^"]*"\|<title>[^<]*</title>\|<text[^>]*>[^<]*</text>' "$1" |
    sed 's/<text[^>]*>/<text>/' |
    awk '/^<g / { node = ($0 ~ /class="node scene"/); texts = 0; print; next }
      /^<text>/ && node && texts++ > 0 { next }
      { print }'
}
says "$work/story-map.svg" >"$work/now.txt"
says "$committed" >"$work/committed.txt"
[ "$(grep -c '<title>' "$work/now.txt")" -gt 33 ] || {
  echo "FAIL: the map drawn now has no scenes: $(head -5 "$work/now.txt")" >&2
  exit 1
}
if ! diff -u "$work/committed.txt" "$work/now.txt" >"$work/diff.txt"; then
  echo "FAIL: doc/story-map.svg no longer shows the story:" >&2
  head -40 "$work/diff.txt" >&2
  echo "run tools/story-map.sh and commit doc/story-map.svg" >&2
  exit 1
fi
echo "ok: doc/story-map.svg shows the story: $(grep -c '<title>' "$work/now.txt") nodes, edges and clusters"
