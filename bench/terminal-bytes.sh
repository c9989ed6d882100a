#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Bytes the terminal host writes: per typed key at a prompt (the mean of 20
# keys) and per new scene, in an 80 x 25 tmux pane of a private server, as
# the terminal receives them. Prints figures; not a test.
# Usage: bench/terminal-bytes.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
work=$(mktemp -d)
export LANG=C.UTF-8 LC_ALL=C.UTF-8
tmx() { tmux -L "orvokki-bench-$$" -f "$work/tmux.conf" "$@"; }
trap 'tmx kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
printf 'set -g default-terminal tmux-256color\nset -g status off\nset -g escape-time 0\n' >"$work/tmux.conf"

tmx new-session -d -x 80 -y 25 -s bench "env -u DISPLAY -u WAYLAND_DISPLAY $build/app/orvokki --terminal"
shows() {
  for _ in $(seq 100); do
    tmx capture-pane -p -t bench | grep -qF -- "$1" && { sleep 0.3; return 0; }
    sleep 0.05
  done
  echo "the pane never showed '$1'" >&2
  exit 1
}
# The bytes written while KEYS are sent and the screen settles on TEXT.
measure() {
  : >"$work/out"
  tmx pipe-pane -o -t bench "cat >>$work/out"
  sleep 0.2
  tmx send-keys -t bench "$1"
  shows "$2"
  tmx pipe-pane -t bench
  sleep 0.1
  wc -c <"$work/out"
}
shows "Tervetuloa peliin"
title_to_briefing=$(measure x "Joten anna palaa")
: >"$work/out"
tmx pipe-pane -o -t bench "cat >>$work/out"
sleep 0.2
for c in a b c d e f g h i j k l m n o p q r s t; do
  tmx send-keys -t bench -l "$c"
  sleep 0.05
done
shows "Joten anna palaa abcdefghijklmnopqrst"
tmx pipe-pane -t bench
sleep 0.1
typed=$(wc -c <"$work/out")
echo "typed key at a prompt: $((typed / 20)) bytes (mean of 20 keys, $typed bytes in all; target ≤ 20)"
tmx send-keys -t bench Enter
shows "MITÄ teet?"
tmx send-keys -t bench -l 2
sleep 0.3
briefing_to_heading=$(measure Enter "E P I S O D E   1")
heading_to_office=$(measure x "1) Kastelet kukat")
echo "new scene: title -> briefing $title_to_briefing bytes, briefing -> episode 1 heading $briefing_to_heading bytes, heading -> office $heading_to_office bytes"
