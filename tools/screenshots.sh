#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Makes the screenshots of the README: plays the happy road of tools/road/Roads.h
# (kHappyEnding, the road the story's tests play) with orvokki-replay, once in
# each language that a picture shows, saving the screen at every wait; takes
# the screen at the first key wait of each scene wanted and scales it to the
# 4:3 shape it has on a display with orvokki-aspect. The road must play to its
# end and pass through every scene wanted, so a changed story cannot slip a
# wrong picture into the README. The animation at the README's top is the
# road's first minutes, from the title to the heading of Episode 2, as
# orvokki-replay --movie makes it (every wait a frame, at the screen's own
# 640 x 350 pixels).
#
# Usage: tools/screenshots.sh [--build DIR] [OUT-DIR]
#   OUT-DIR defaults to doc/screenshots. Without --build the tools are built in
#   build-screenshots first; with it, the tools already built in DIR are used.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

build=
if [ "${1:-}" = "--build" ]; then
  [ $# -ge 2 ] || { echo "usage: $0 [--build DIR] [OUT-DIR]" >&2; exit 2; }
  build=$2
  shift 2
fi
[ $# -le 1 ] || { echo "usage: $0 [--build DIR] [OUT-DIR]" >&2; exit 2; }
out=${1:-"$here/doc/screenshots"}

if [ -z "$build" ]; then
  build="$here/build-screenshots"
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVOKKI_TESTS=OFF \
    -DORVOKKI_BENCH=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" --target orvokki-replay orvokki-aspect orvokki-road >/dev/null
fi
replay=$build/tools/replay/orvokki-replay
aspect=$build/tools/aspect/orvokki-aspect
road=$build/tools/road/orvokki-road
for tool in "$replay" "$aspect" "$road"; do
  [ -x "$tool" ] || { echo "$0: $tool is not built" >&2; exit 1; }
done

mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The happy road as the story's tests play it, printed by orvokki-road, and
# played once in each language the pictures show: the screen at every wait in
# $work/LANGUAGE, the waits in $work/LANGUAGE.trace.
"$road" kHappyEnding >"$work/road.keys"
play() {
  local language=$1
  "$replay" --language "$language" --trace --every "$work/$language" \
    --keys-file "$work/road.keys" >"$work/$language.trace"
  grep -qx 'end: finished' "$work/$language.trace" || {
    echo "$0: the happy road does not play to its end in $language:" \
      "$(tail -1 "$work/$language.trace")" >&2
    exit 1
  }
}

# shot LANGUAGE NAME SCENE: the screen at the first key wait of SCENE on the
# road in LANGUAGE.
shot() {
  local language=$1 name=$2 scene=$3 wait
  wait=$(sed -n "s/^wait \([0-9]*\) scene=$scene kind=key\$/\1/p" "$work/$language.trace" |
    head -1)
  if [ -z "$wait" ]; then
    echo "$0: the happy road has no key wait in $scene" >&2
    exit 1
  fi
  "$aspect" "$work/$language/$(printf %04d "$wait").png" "$out/$name.png"
  echo "$out/$name.png: $scene in $language, wait $wait"
}

play fi
play en
# movie LANGUAGE NAME SCENE: the animation of the road from the title to its
# first wait in SCENE.
movie() {
  local language=$1 name=$2 scene=$3 length
  length=$(wc -c <"$work/road.keys")
  for ((n = 1; n <= length; ++n)); do
    head -c "$n" "$work/road.keys" >"$work/part.keys"
    if "$replay" --language "$language" --trace --keys-file "$work/part.keys" |
        grep -q " scene=$scene "; then
      "$replay" --language "$language" --movie "$out/$name.png" --keys-file "$work/part.keys" \
        >/dev/null
      echo "$out/$name.png: the road to $scene in $language, $(wc -c <"$out/$name.png") bytes"
      return
    fi
  done
  echo "$0: the happy road never reaches $scene" >&2
  exit 1
}

movie fi first-minutes ep2_heading
shot fi title title
shot fi office-flower-pot ep1_office     # after watering the flowers
shot fi episode3-dialogue ep3_talk       # the first question put to Heka and his answer
shot fi end-screen end_screen
shot en episode3-dialogue-english ep3_talk   # the same conversation in English
