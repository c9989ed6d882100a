#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Plays the game in a window on an X server of its own (with a
# 1920x1080 screen) under a window manager: types keys with xdotool, with ä and
# ö through a Finnish layout, takes screenshots of the window and checks each
# against the screen the story shows for the same keys. Also: the window's
# icon, its first size, Alt+Enter to full screen and back (and a storm of
# them), other window shapes, the pointer, no CPU use while waiting, the size,
# place and full screen remembered between plays, and the ends by closing the
# window, Ctrl+Break, Ctrl+Scroll Lock and SIGTERM.
# Usage: window-test.sh ORVOKKI WINDOW-SHOT-CHECK WINDOW-POINTER-CHECK OUTPUT-DIR
set -euo pipefail
last_place=
orvokki=$1
check=$2
pointer_check=$3
out=$4
rm -rf "$out"
mkdir -p "$out"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The game remembers its window here, between the plays of this test only.
export XDG_CONFIG_HOME=$out/config
memory=$XDG_CONFIG_HOME/orvokki/window
forget() { rm -f "$memory"; }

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

place() {
  local X Y
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  echo "$X,$Y"
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }

pointer() { "$pointer_check"; }
# Waits until the pointer is shown or hidden ($1), doing $2 between looks.
expect_pointer() {
  for _ in $(seq 100); do
    [ "$(pointer)" = "$1" ] && return 0
    eval "${2:-:}"
    sleep 0.1
  done
  fail "the pointer is not $1"
}
# Moves the pointer a little over the middle of the window.
jiggle() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  xdotool mousemove $((X + WIDTH / 2 + RANDOM % 20)) $((Y + HEIGHT / 2 + RANDOM % 20))
}

# --- One play: the title, the cover name, window shapes, closing the window.
start
# The largest 4:3 window that fits with its frame (32 x 64 kept for it).
expect_size 1352x1014
expect_screen title ""

# The icon at every size the window system picks from, drawn once the first
# screen shows.
for _ in $(seq 300); do
  xprop -id "$wid" _NET_WM_ICON >"$out/icon.txt" 2>&1 && grep -q "Icon (128 x 128)" "$out/icon.txt" &&
    break
  sleep 0.1
done
sizes=$(grep -o "Icon ([0-9]* x [0-9]*)" "$out/icon.txt" | tr '\n' ' ')
[ "$sizes" = "Icon (16 x 16) Icon (24 x 24) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) Icon (128 x 128) " ] ||
  fail "the window's icon property holds: $sizes"
# Its picture is the handgun's: at 16 x 16 some of its pixels are brown
# (xprop draws the pixels it sees as ink with other characters than blanks).
[ "$(sed -n '/Icon (16 x 16)/,/Icon (24 x 24)/p' "$out/icon.txt" | grep -c '[^ ]')" -gt 5 ] ||
  fail "the 16 x 16 icon is empty"
echo "ok: the window's icon: $sizes"
import -window root "$out/desktop-with-icon.png"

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

# The pointer: hidden while still, shown while the mouse moves over the
# window, hidden a second after it stops, and hidden by typing.
expect_pointer hidden
expect_pointer shown jiggle
expect_pointer hidden
echo "ok: the pointer shows while the mouse moves and hides when it stops"
# Typing hides it at once: told from the second's wait by looking soon enough.
typed_hides=
for _ in $(seq 10); do
  expect_pointer shown jiggle
  start_ms=$(date +%s%3N)
  xdotool key shift
  seen=$(pointer)
  [ $(($(date +%s%3N) - start_ms)) -lt 700 ] || continue
  for _ in $(seq 5); do [ "$seen" = hidden ] && break; sleep 0.05; seen=$(pointer); done
  [ $(($(date +%s%3N) - start_ms)) -lt 800 ] || continue
  [ "$seen" = hidden ] || fail "typing a key left the pointer shown"
  typed_hides=yes
  break
done
[ -n "$typed_hides" ] && echo "ok: typing hides the pointer" ||
  echo "skipped: the machine never looked at the pointer soon enough after a key"
expect_pointer hidden

xdotool key alt+Return
expect_size 1920x1080
expect_screen fullscreen " Äijä Öä"
# Never shown in full screen, however the mouse moves.
for _ in $(seq 10); do
  jiggle
  sleep 0.1
  [ "$(pointer)" = hidden ] || fail "the pointer shows in full screen"
done
echo "ok: the pointer stays hidden in full screen"
xdotool key alt+Return
expect_size 1352x1014
expect_screen window-again " Äijä Öä"

# A storm of Alt+Enter: never an Enter for the line, and when it has passed
# the screen is drawn for the window as it is. Forty changes: a window again.
xdotool key --delay 5 $(for _ in $(seq 40); do printf 'alt+Return '; done)
expect_size 1352x1014
expect_screen after-storm " Äijä Öä"
echo "ok: forty Alt+Enter in a row submit nothing and leave the screen drawn for the window"

xdotool windowsize "$wid" 1600 750
expect_size 1600x750
expect_screen wide-window " Äijä Öä"
xdotool windowsize "$wid" 1200 1000
expect_size 1200x1000
expect_screen tall-window " Äijä Öä"

xdotool key Return
expect_screen name-shown $' Äijä Öä\n'

xdotool windowmove "$wid" 150 90
xdotool windowsize "$wid" 1000 750
expect_size 1000x750
for _ in $(seq 100); do [ "$(place)" != "$last_place" ] && break; sleep 0.1; done
last_place=$(place)
close_by_window_manager "$wid"
expect_clean_end "closing the window"

# --- The next play opens where the last one left the window, as large.
start
expect_size 1000x750
[ "$(place)" = "$last_place" ] || fail "the window opened at $(place), not at $last_place"
expect_screen remembered-title ""
echo "ok: a new play opens the window at $last_place, 1000x750, as the last one left it"
# Left in full screen, the next play starts so; its window is still 1000x750.
xdotool key alt+Return
expect_size 1920x1080
kill -TERM "$game"
expect_clean_end "SIGTERM"
grep -qx "fullscreen yes" "$memory" || fail "the memory says: $(cat "$memory")"
start
expect_size 1920x1080
expect_screen remembered-fullscreen ""
xdotool key alt+Return
expect_size 1000x750
[ "$(place)" = "$last_place" ] || fail "out of full screen the window is at $(place), not $last_place"
echo "ok: a play left in full screen starts in full screen, its window kept"

# --- Ctrl+Scroll Lock ends the game where there is no Pause key; a storm of
# Alt+Enter just before SIGTERM does not make the game miss it.
xdotool key ctrl+Scroll_Lock
expect_clean_end "Ctrl+Scroll Lock"
start
expect_screen storm-title ""
xdotool key --delay 5 $(for _ in $(seq 25); do printf 'alt+Return '; done)
kill -TERM "$game"
expect_clean_end "SIGTERM after a storm of Alt+Enter"

# --- A damaged memory: one line says it is ignored, and the window opens as
# on a first play. Starting full screen; Ctrl+Break ends the game.
printf 'size 1000 seven hundred\n' >"$memory"
start --fullscreen
expect_size 1920x1080
expect_screen fullscreen-title ""
[ "$(cat "$out/stderr")" = "orvokki: ignoring the window's memory $memory: line 1 is not understood" ] ||
  fail "with a damaged memory the game wrote: $(cat "$out/stderr")"
: >"$out/stderr"
xdotool key alt+Return
expect_size 1352x1014
echo "ok: a damaged memory is told in one line and ignored"
xdotool key ctrl+Pause
expect_clean_end "Ctrl+Break"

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
