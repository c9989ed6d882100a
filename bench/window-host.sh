#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Whole-process figures of the window host under Xvfb (with a window manager):
# processor time used while waiting 10 s at a prompt, peak memory, time from
# start to the first frame, and the cost of one changed frame at 1280 x 960
# and at 3840 x 2160. Prints figures; it is not a test and fails on nothing
# but a game that does not start.
# Usage: bench/window-host.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
export SDL_VIDEODRIVER=x11
unset WAYLAND_DISPLAY

if [ -z "${ORVOKKI_UNDER_XVFB:-}" ]; then
  ORVOKKI_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build"
fi

fail() {
  echo "window-host.sh: $*" >&2
  exit 1
}
# The game's window memory stays out of the user's configuration: every run
# starts as a first play.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
. "$here/tests/window/x-session.sh"
start_window_manager /dev/null
game=
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; kill "$wm" 2>/dev/null; rm -rf "$XDG_CONFIG_HOME" || true' EXIT

"$build/app/orvokki" 2>/dev/null &
game=$!
wid=$(find_game_window)
[ -n "$wid" ] || fail "the game did not start"
focus_game "$wid"
xdotool key space
xdotool type --delay 20 'Agentti'
xdotool key Return
sleep 1  # at the briefing's prompt
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(ticks)
sleep 10
used=$(($(ticks) - before))
echo "idle at a prompt: $used ticks of 1/$hz s in 10 s = $(awk -v t="$used" -v hz="$hz" 'BEGIN {printf "%.3f", t / hz / 10 * 100}') % of one core (target < 0.1 %)"
echo "peak memory, window $(window_size "$wid"), at the briefing: $(awk '/^VmHWM/ {printf "%.1f MB", $2 / 1024}' "/proc/$game/status") (target < 25 MB)"
xdotool key alt+Return
sleep 1
xdotool key x Return
sleep 0.5
echo "peak memory after full screen 1920x1080: $(awk '/^VmHWM/ {printf "%.1f MB", $2 / 1024}' "/proc/$game/status")"
kill "$game"
wait "$game" || true
game=

"$build/bench/orvokki_first_frame" 20

"$build/bench/orvokki_present_bench" --size 1280x960 --benchmark_min_time=2 2>&1 | grep BM_
kill "$wm" 2>/dev/null || true
wait "$wm" 2>/dev/null || true
# 4K: a second server of that size, the game full screen on it.
xvfb-run -a -s "-screen 0 3840x2160x24" bash -c '
  openbox --sm-disable >/dev/null 2>&1 &
  for _ in $(seq 100); do xdotool get_desktop >/dev/null 2>&1 && break; sleep 0.1; done
  "$1" --fullscreen --size 3840x2160 --benchmark_min_time=2 2>&1 | grep BM_
  kill $! 2>/dev/null || true' bench "$build/bench/orvokki_present_bench"
