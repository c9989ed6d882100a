#!/usr/bin/env bash
# Makes the screenshots of the README: plays the game with orvokki-replay along
# the happy road (tests/Roads.h) up to each screen wanted, saves the screen and
# scales it to the 4:3 shape it has on a display with orvokki-aspect. Each shot
# checks that the play stopped in the scene it is meant to show, so a changed
# story cannot slip a wrong picture into the README.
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
  cmake --build "$build" -j"$(nproc)" --target orvokki-replay orvokki-aspect >/dev/null
fi
replay=$build/tools/replay/orvokki-replay
aspect=$build/tools/aspect/orvokki-aspect
for tool in "$replay" "$aspect"; do
  [ -x "$tool" ] || { echo "$0: $tool is not built" >&2; exit 1; }
done

mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The happy road, episode by episode, in the replay tool's key syntax: every
# character a key press, a newline Enter; "k" answers each key wait.
start=$'k\n2\nk'                                       # title, briefing, episode 1 heading
episode1=$'1\nk2\nk3\nk1\nk1\nk2\n2\nk1\nk3\n3\nk1\nk' # office ... landing
episode2=$'k1\nk2\nk3\nk1\nk3\nk2\nk1\nkk'             # street ... complaint
episode3=$'k2\nk3\nk1\nk1\nk2\nk1\nk2\nk3\nkk'         # gate ... farewell
episode4=$'k2\nk3\nk1\nkk3\nk3\nk1\nkk'                # window ... finale

# shot NAME SCENE KEYS: plays KEYS, which must stop at a key wait of SCENE.
shot() {
  local name=$1 scene=$2 keys=$3
  "$replay" --trace --png "$work/$name.png" "$keys" >"$work/$name.trace"
  local last
  last=$(grep '^wait ' "$work/$name.trace" | tail -1)
  if ! grep -qx 'end: waiting' "$work/$name.trace" || [[ "$last" != *" scene=$scene kind=key" ]]; then
    echo "$0: the keys for $name stop at '$last', not at a key wait of $scene" >&2
    exit 1
  fi
  "$aspect" "$work/$name.png" "$out/$name.png"
  echo "$out/$name.png: $scene"
}

shot title title ''
shot office-flower-pot ep1_office $'k\n2\nk1\n'
# Episode 3: the first question put to Heka and his answer.
shot episode3-dialogue ep3_talk "$start$episode1$episode2"$'k2\nk3\nk1\nk1\nk2\nk1\n'
shot end-screen end_screen "$start$episode1$episode2$episode3$episode4"
