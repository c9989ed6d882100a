#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Faults a window can meet (on an X server of its own with a 1920x1080 screen): the
# window closed through the window manager and destroyed by another client, at
# a key wait and at a prompt; and floods of 10,000 keys, typed while the game
# runs and piled up while it is stopped. Every end must be prompt, with status
# 0 and nothing on stderr; after a flood the game must still take keys, and
# must have dropped what its 15-key queue could not hold.
# Usage: window-faults.sh ORVOKKI WINDOW-SHOT-CHECK WINDOW-SHOT-TEXT OUTPUT-DIR
set -euo pipefail
export LC_ALL=C.UTF-8
orvokki=$1
check=$2
shot_text=$3
out=$4
rm -rf "$out"
mkdir -p "$out"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The game remembers its window here, not in the user's own configuration.
export XDG_CONFIG_HOME=$out/config

. "$(dirname "$0")/../window/x-session.sh"
start_window_manager "$out/openbox.log"
game=
cleanup() {
  if [ -n "$game" ]; then
    kill -CONT "$game" 2>/dev/null || true
    kill "$game" 2>/dev/null || true
  fi
  kill "$wm" 2>/dev/null || true
}
trap cleanup EXIT

start() {
  "$orvokki" 2>"$out/stderr" &
  game=$!
  wid=$(find_game_window)
  [ -n "$wid" ] || fail "no window appeared"
  focus_game "$wid"
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }

# Waits until the game has used no processor time for half a second: it has
# taken every key that reached it and sits in its wait again.
wait_until_idle() {
  local last now
  last=$(cpu_ticks)
  for _ in $(seq 120); do
    sleep 0.5
    now=$(cpu_ticks)
    [ "$now" = "$last" ] && return 0
    last=$now
  done
  fail "$1: the game is still busy after a minute"
}

# The game ends, with status 0 and nothing on stderr. The bound only tells a
# hang from a busy machine; it is no measure of speed.
expect_prompt_end() {
  local status=0 waited=0
  while kill -0 "$game" 2>/dev/null; do
    if [ "$waited" -ge 300 ]; then
      local state="its window is gone"
      xwininfo -id "$wid" >/dev/null 2>&1 && state="its window is still there"
      if command -v gdb >/dev/null; then
        gdb -p "$game" -batch -ex "thread apply all bt" >"$out/hang.txt" 2>&1 || true
        cat "$out/hang.txt" >&2
      fi
      fail "$1: the game is still running 30 s later; $state; it waits in $(cat "/proc/$game/wchan" 2>/dev/null)"
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  wait "$game" || status=$?
  game=
  [ "$status" -eq 0 ] || fail "$1: the game ended with status $status, writing: $(cat "$out/stderr")"
  [ ! -s "$out/stderr" ] || fail "$1: the game wrote: $(cat "$out/stderr")"
  echo "ok: $1 ends the game with status 0 (after about $((waited * 100)) ms)"
}

# The text typed at the cover-name prompt, read from a screenshot: what follows
# "Joten anna palaa " on its row and on the rows it runs on to, without the
# block cursor after it.
typed_name() {
  import -window "$wid" "$out/$1.png" || fail "$1: no screenshot"
  "$shot_text" "$out/$1.png" >"$out/$1.rows" || fail "$1: the screenshot cannot be read"
  awk '
    found && /^$/ { exit }
    found { printf "%s", $0; next }
    index($0, "Joten anna palaa ") == 1 { found = 1; printf "%s", substr($0, 18) }
    END { print "" }' "$out/$1.rows" | sed 's/█$//'
}

# --- Closing the window: through the window manager (Alt+F4 asks it to close
# the window) and by another client destroying it; at the title's key wait and
# at the cover-name prompt.
for how in "window manager" "destroyed"; do
  for where in "key wait" "prompt"; do
    start
    expect_screen title ""
    if [ "$where" = "prompt" ]; then
      xdotool key space
      xdotool type --delay 40 'Nimi'
      expect_screen "name-$where" " Nimi"
    fi
    case $how in
      "window manager") close_by_window_manager "$wid" ;;
      destroyed) xdotool windowclose "$wid" ;;
    esac
    expect_prompt_end "the window $how at a $where"
  done
done

# --- 10,000 keys typed at the cover-name prompt while the game runs: the game
# keeps up or drops keys, but the line gets only the flood's letters, no more
# than its 255, and the game does not keep growing with the keys it is sent.
# How much a flood grows the game depends on how far it falls behind (what the
# window system holds for it meanwhile stays with it for reuse), which a busy
# machine changes from one flood to the next; but that is a high-water mark,
# reached once, while a leak grows the game by as much at every flood. So
# floods of the same size are typed, the line erased between them, until two
# in a row grow the game by less than 1,024 kB each (a leak of a hundred bytes
# a key could never do that), and ten that never do are a fault.
start
expect_screen flood-title ""
xdotool key space
expect_screen flood-prompt " "
flood=$(for _ in $(seq 400); do printf 'abcdefghijklmnopqrstuvwxy'; done)
[ "${#flood}" -eq 10000 ] || fail "the flood is ${#flood} keys, not 10000"
resident() { awk '/^VmRSS/ {print $2}' "/proc/$game/status"; }
growths=()
calm=0
for round in $(seq 10); do
  rss_before=$(resident)
  xdotool type --delay 0 "$flood"
  wait_until_idle "typed flood $round"
  growth=$(($(resident) - rss_before))
  growths+=("$growth")
  if [ "$round" -eq 1 ]; then
    line=$(typed_name flood-typed)
    [ -n "$line" ] || fail "none of the 10,000 keys reached the line"
    [ "${#line}" -le 255 ] || fail "the line holds ${#line} characters"
    [[ $line =~ ^[a-y]+$ ]] || fail "the line holds other characters: $line"
    echo "ok: the typed flood left ${#line} of 10000 keys on the line"
  fi
  xdotool key Escape
  expect_screen "flood-erased-$round" " "
  if [ "$growth" -lt 1024 ]; then calm=$((calm + 1)); else calm=0; fi
  [ "$calm" -lt 2 ] || break
done
[ "$calm" -ge 2 ] ||
  fail "ten floods of 10,000 keys grew the game by ${growths[*]} kB: never twice in a row by less than 1,024 kB"
echo "ok: floods of 10,000 keys grew the game by ${growths[*]} kB, the last two by less than 1,024 kB each"
# Still taking keys: Esc has erased the line, a name and Enter are taken.
xdotool type --delay 40 'Q'
xdotool key Return
expect_screen flood-after $' Q\n'
echo "ok: after the typed flood the game takes keys as before"
close_by_window_manager "$wid"
expect_prompt_end "closing after the typed flood"

# --- 10,000 keys piled up while the game is stopped at the title, all of them
# there at once when it goes on: one key passes the title, the rest of what
# the queue held goes to the line, and the thousands that did not fit are
# dropped, so the line is far from its 255.
start
expect_screen piled-title ""
kill -STOP "$game"
xdotool type --delay 0 "$flood"
kill -CONT "$game"
wait_until_idle "the piled-up flood"
line=$(typed_name flood-piled)
[ -n "$line" ] || fail "none of the piled-up keys reached the line"
[[ $line =~ ^[a-y]+$ ]] || fail "the line holds other characters: $line"
[ "${#line}" -lt 255 ] || fail "all 10,000 piled-up keys were taken: the queue holds only 15"
echo "ok: of 10000 piled-up keys ${#line} reached the line"
xdotool key Escape
xdotool type --delay 40 'Q'
xdotool key Return
expect_screen piled-after $' Q\n'
echo "ok: after the piled-up flood the game takes keys as before"
close_by_window_manager "$wid"
expect_prompt_end "closing after the piled-up flood"
