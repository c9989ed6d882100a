#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The README's screenshots must be what tools/screenshots.sh makes from the game
# as it is now: a change of the story or the screen that leaves them stale fails
# here. The pictures are compared pixel by pixel, not byte by byte; an
# animation (first-minutes.png), whose frames a still comparison would not
# see, byte by byte.
# Usage: screenshots-test.sh SOURCE-DIR BUILD-DIR
set -euo pipefail
source=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$source/tools/screenshots.sh" --build "$build" "$work" >/dev/null
stale=0
for made in "$work"/*.png; do
  name=$(basename "$made")
  committed=$source/doc/screenshots/$name
  if [ ! -f "$committed" ]; then
    echo "FAIL: doc/screenshots/$name is missing" >&2
    stale=1
  elif grep -q acTL "$made"; then
    if cmp -s "$made" "$committed"; then
      echo "ok: $name"
    else
      echo "FAIL: doc/screenshots/$name is not the animation the game makes now" >&2
      stale=1
    fi
  elif ! differing=$(compare -metric AE "$made" "$committed" null: 2>&1); then
    echo "FAIL: doc/screenshots/$name differs from the game in $differing pixels" >&2
    stale=1
  else
    echo "ok: $name"
  fi
done
for committed in "$source"/doc/screenshots/*.png; do
  [ -f "$work/$(basename "$committed")" ] || {
    echo "FAIL: doc/screenshots/$(basename "$committed") is not made by tools/screenshots.sh" >&2
    stale=1
  }
done
[ "$stale" -eq 0 ] || { echo "run tools/screenshots.sh and commit doc/screenshots" >&2; exit 1; }
