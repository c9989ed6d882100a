#!/usr/bin/env bash
# Plays the game in a window on an X server (run inside xvfb-run with a
# 1920x1080 screen) under a window manager: types keys with xdotool, with ä and
# ö through a Finnish layout, takes screenshots of the window and checks each
# against the screen the story shows for the same keys. Also: Alt+Enter to
# full screen and back, other window shapes, no CPU use while waiting, and the
# ends by closing the window, Ctrl+Break and Ctrl+Scroll Lock.
# Usage: window-test.sh ORVOKKI WINDOW-SHOT-CHECK OUTPUT-DIR
set -euo pipefail
orvokki=$1
check=$2
out=$3
rm -rf "$out"
mkdir -p "$out"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

. "$(dirname "$0")/x-session.sh"
start_window_manager "$out/openbox.log"
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$wm" 2>/dev/null || true
}
trap cleanup EXIT
setxkbmap fi

start() {
  "$orvokki" "$@" 2>"$out/stderr" &
  game=$!
  wid=$(find_game_window)
  [ -n "$wid" ] || fail "no window appeared"
  focus_game "$wid"
}

size() { window_size "$wid"; }

# Waits for the window to reach the expected size. The bounds on waiting in
# this file only tell a hang from a busy machine.
expect_size() {
  for _ in $(seq 300); do [ "$(size)" = "$1" ] && return 0; sleep 0.1; done
  fail "the window is $(size), not $1"
}

# The game ends by itself with status 0 and nothing on stderr.
expect_clean_end() {
  local status=0
  for _ in $(seq 300); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  wait "$game" || status=$?
  game=
  [ "$status" -eq 0 ] || fail "$1: the game ended with status $status"
  [ ! -s "$out/stderr" ] || fail "$1: the game wrote: $(cat "$out/stderr")"
  echo "ok: $1 ends the game with status 0"
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }

# --- One play: the title, the cover name, window shapes, closing the window.
start
expect_size 1280x960
expect_screen title ""

before=$(cpu_ticks)
sleep 2
used=$(($(cpu_ticks) - before))
[ "$used" -le 5 ] || fail "waiting at the title used $used CPU ticks in 2 s"
echo "ok: waiting for a key used $used CPU ticks in 2 s"

xdotool key space
xdotool type --delay 40 'Äijä Öö'
expect_screen typed-name " Äijä Öö"

# Backspace erases; Left erases; Alt+1,3,2 on the keypad types ä on any layout.
xdotool key BackSpace
xdotool type x
xdotool key Left
xdotool keydown Alt_L key KP_1 KP_3 KP_2 keyup Alt_L
expect_screen edited-name " Äijä Öä"

xdotool key alt+Return
expect_size 1920x1080
expect_screen fullscreen " Äijä Öä"
xdotool key alt+Return
expect_size 1280x960
expect_screen window-again " Äijä Öä"

xdotool windowsize "$wid" 1600 750
expect_size 1600x750
expect_screen wide-window " Äijä Öä"
xdotool windowsize "$wid" 1200 1000
expect_size 1200x1000
expect_screen tall-window " Äijä Öä"

xdotool key Return
expect_screen name-shown $' Äijä Öä\n'

close_by_window_manager "$wid"
expect_clean_end "closing the window"

# --- Starting full screen; Ctrl+Break ends the game.
start --fullscreen
expect_size 1920x1080
expect_screen fullscreen-title ""
xdotool key ctrl+Pause
expect_clean_end "Ctrl+Break"

# --- Ctrl+Scroll Lock ends the game where there is no Pause key.
start
expect_screen title-again ""
xdotool key ctrl+Scroll_Lock
expect_clean_end "Ctrl+Scroll Lock"

# --- Without a display: one line saying so, and a failure status.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$orvokki" >"$out/no-display.txt" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "without a display the game claimed success"
[ "$(wc -l <"$out/no-display.txt")" -eq 1 ] && grep -q "no display" "$out/no-display.txt" ||
  fail "without a display: $(cat "$out/no-display.txt")"
echo "ok: without a display: $(cat "$out/no-display.txt")"

# --- A display that cannot be reached (a stale forwarding): one line that
# names it, and no other window system's complaints.
status=0
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4071 "$orvokki" </dev/null >"$out/bad-display.txt" 2>&1 ||
  status=$?
[ "$status" -ne 0 ] || fail "with an unreachable display the game claimed success"
[ "$(wc -l <"$out/bad-display.txt")" -eq 1 ] && grep -q "display :4071 cannot be opened" "$out/bad-display.txt" ||
  fail "with an unreachable display: $(cat "$out/bad-display.txt")"
echo "ok: with an unreachable display: $(cat "$out/bad-display.txt")"
