#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Times what CI does: tools/test-all.sh run from a fresh clone of this
# repository's HEAD, on the processors given (all by default) and with other
# work beside it if asked, and prints the time of each stage and of the whole
# run as a table for BENCHMARKS.md. Not a test: the figures depend on the
# machine.
# Usage: tools/ci-benchmark.sh [--cpus LIST] [--load N] [--cold-cache]
#                              [--stages NAME,NAME...] [--keep]
#   --cpus LIST    run on these processors only (taskset -c LIST, e.g. 0,1)
#   --load N       beside the run, N busy workers (stress-ng --cpu N) on the
#                  same processors, ended with the run
#   --cold-cache   an empty ccache of its own, as on a fresh CI machine
#   --stages       only these stages of tools/test-all.sh (default: all)
#   --keep         keep the clone and its builds (printed at the end)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cpus= load=0 cold= stages= keep=
while [ $# -gt 0 ]; do
  case $1 in
    --cpus) cpus=$2; shift 2 ;;
    --load) load=$2; shift 2 ;;
    --cold-cache) cold=1; shift ;;
    --stages) stages=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    *)
      echo "usage: tools/ci-benchmark.sh [--cpus LIST] [--load N] [--cold-cache] [--stages NAME,...] [--keep]" >&2
      exit 2
      ;;
  esac
done

work=$(mktemp -d "${TMPDIR:-/tmp}/orvokki-ci-benchmark.XXXXXX")
stress=
cleanup() {
  [ -z "$stress" ] || kill "$stress" 2>/dev/null || true
  [ -n "$keep" ] || rm -rf "$work"
}
trap cleanup EXIT

git clone -q --no-hardlinks "$here" "$work/clone"
commit=$(git -C "$work/clone" rev-parse --short HEAD)
pin=()
[ -z "$cpus" ] || pin=(taskset -c "$cpus")
if [ -n "$cold" ]; then
  export CCACHE_DIR=$work/ccache
fi
if [ "$load" -gt 0 ]; then
  command -v stress-ng >/dev/null || { echo "--load needs stress-ng" >&2; exit 2; }
  "${pin[@]}" stress-ng --cpu "$load" --timeout 7200s --quiet &
  stress=$!
fi
args=()
[ -z "$stages" ] || args=(--stages "$stages")

status=0
start=$(date +%s)
(cd "$work/clone" && "${pin[@]}" tools/test-all.sh "${args[@]}" "$work/build") >"$work/log" 2>&1 ||
  status=$?
took=$(($(date +%s) - start))

processors=$("${pin[@]}" nproc)
echo "commit $commit, $processors processors${cpus:+ ($cpus)}, $load busy workers beside it," \
  "ccache ${cold:+cold}${cold:-as it was}; $(date -u +%F)"
echo
echo "| stage | seconds |"
echo "|---|---:|"
sed -n '/^== stage times/,/^== all:/p' "$work/log" | sed -n 's/^   \([a-z0-9-]*\) \([0-9.]*\)\(.*\)$/| \1 | \2\3 |/p'
echo "| whole run | $took |"
if [ "$status" -ne 0 ]; then
  echo
  echo "the run FAILED (status $status); the end of its log:"
  tail -n 60 "$work/log"
fi
[ -z "$keep" ] || echo "kept: $work (log: $work/log)"
exit "$status"
