#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs a command on an X server of its own. Xvfb picks a free display number
# itself (-displayfd), so that tests started side by side never race for one.
# Usage: in-xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]
set -uo pipefail
screen=$1
shift
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dir"' EXIT
# The bound only tells a hang from a busy machine.
for _ in $(seq 300); do
  [ -s "$dir/display" ] && break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    cat "$dir/xvfb.log" >&2
    echo "in-xvfb.sh: Xvfb did not start" >&2
    exit 1
  fi
  sleep 0.1
done
[ -s "$dir/display" ] || { echo "in-xvfb.sh: Xvfb named no display in 30 s" >&2; exit 1; }
DISPLAY=:$(head -1 "$dir/display")
export DISPLAY
"$@"
