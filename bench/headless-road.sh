#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The whole happy-ending road played by the replay tool on the headless host,
# as one process: processor time and peak memory of the whole run (the
# in-process cost of a road alone is BM_HappyEnding in orvokki_bench).
# Prints figures; not a test.
# Usage: bench/headless-road.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
keys=$(mktemp)
trap 'rm -f "$keys"' EXIT
# The road the story's tests play (kHappyEnding of tools/road/Roads.h).
"$build/tools/road/orvokki-road" kHappyEnding >"$keys"
"$build/tools/replay/orvokki-replay" --keys-file "$keys" | grep -q '^end: finished' ||
  { echo "the road did not reach the end" >&2; exit 1; }
for _ in 1 2 3; do
  /usr/bin/time -f '%e s elapsed, %U s user + %S s system, peak memory %M kB' \
    "$build/tools/replay/orvokki-replay" --keys-file "$keys" 2>&1 >/dev/null
done
