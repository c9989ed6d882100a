#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A long run of the random player and of the fuzzers, for before a release:
# several seeds of at least a million random keystrokes each through the whole
# story on the headless host, then every fuzz target for a longer time.
# Usage: tools/soak.sh [keys-per-seed] [fuzz-seconds] [build-dir]
#   SOAK_SEEDS="1 2 3" picks the seeds (a different set each day by default).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
keys=${1:-1000000}
fuzz_seconds=${2:-600}
build=${3:-"$here/build-soak"}
seeds=${SOAK_SEEDS:-"$(date +%Y%m%d) $(($(date +%Y%m%d) + 1)) $(($(date +%Y%m%d) + 2))"}

if ((keys < 1000000)); then
  echo "soak: a soak is at least a million keystrokes per seed" >&2
  exit 2
fi

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVOKKI_WERROR=ON \
  -DORVOKKI_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target orvokki-random-player
player="$build/tools/random-player/orvokki-random-player"

status=0
for seed in $seeds; do
  echo "== random player, seed $seed, $keys keystrokes"
  start=$(date +%s%N)
  if ! "$player" --seed "$seed" --keys "$keys"; then
    echo "soak: the random player failed with seed $seed" >&2
    status=1
  fi
  echo "   took $((($(date +%s%N) - start) / 1000000)) ms"
done

echo "== fuzzers, ${fuzz_seconds} s each"
if ! "$here/tools/fuzz.sh" "$fuzz_seconds" "$build-fuzz"; then
  echo "soak: a fuzzer failed" >&2
  status=1
fi

if ((status == 0)); then echo "soak: nothing found"; fi
exit "$status"
