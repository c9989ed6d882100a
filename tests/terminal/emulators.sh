#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Types at the cover-name prompt in real terminal emulators (xterm,
# rxvt-unicode, st, mlterm) under Xvfb, keys pressed as a player presses them,
# for the terminal host and the plain host: every key without a character
# adds one blank, Backspace and Left erase, Esc (pressed alone) clears, and
# nothing of a sequence is typed; the terminal's replies to queries made just
# before the game (its background colour, its version, a setting) and a mouse
# click with mouse reporting left on type nothing either; the terminal's
# settings are the same after.
# Run it through tests/window/in-xvfb.sh. The bounds on waiting only tell a
# hang from a busy machine.
# Usage: emulators.sh ORVOKKI
set -uo pipefail
orvokki=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
export LANG=C.UTF-8 LC_ALL=C.UTF-8
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

. "$here/../window/x-session.sh"
start_window_manager "$work/openbox.log"
emulator=
cleanup() {
  [ -n "$emulator" ] && kill "$emulator" 2>/dev/null
  kill "$wm" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Waits until the file is there.
exists() {
  for _ in $(seq 300); do
    [ -e "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# What the game has shown: the plain host's transcript, or the screen the
# terminal host's output leaves.
shown() {
  if [ "$host" = plain ]; then cat "$work/transcript"; else python3 "$here/screen-of-log.py" "$work/log"; fi
}

shows() {
  for _ in $(seq 300); do
    shown 2>/dev/null | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "$name, $host: never showed '$1'"
  shown >&2
  return 1
}

# Gives the emulator's window the focus (a busy window manager can take a
# while), so that the keys go to it.
focus() {
  for _ in $(seq 300); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && return 0
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    sleep 0.1
  done
  fail "$name, $host: the window never got the focus"
  return 1
}

# Bytes the game has read so far (from its terminal and all else); empty
# once it has ended.
bytes_read() { awk '/^rchar:/ { print $2 }' "/proc/$(cat "$work/pid" 2>/dev/null)/io" 2>/dev/null || true; }
# Waits until the game has read more than $1 bytes, or has ended.
has_read() {
  local now
  for _ in $(seq 300); do
    now=$(bytes_read)
    [ -z "$now" ] || [ "$now" -gt "$1" ] && return 0
    sleep 0.05
  done
  fail "$name, $host: the game never read the key $key"
  return 1
}

# The keys, each a press as xdotool names it, sent one at a time to the
# focused window, each read by the game before the next is pressed. An Esc
# alone is told from the start of a sequence by the wait after it, as a
# player's is: after one, the next key waits until the answer is erased.
press() {
  local before
  for key in "$@"; do
    focus || return 1
    before=$(bytes_read)
    xdotool key --clearmodifiers "$key"
    [ -z "$before" ] || has_read "$before" || return 1
    if [ "$key" = Escape ]; then erased || return 1; fi
  done
}

# The answer at the cover-name prompt shows nothing but blanks.
erased() {
  for _ in $(seq 300); do
    shown_line | grep -qxE 'Joten anna palaa *' && return 0
    sleep 0.1
  done
  fail "$name, $host: Esc never erased the answer"
  shown >&2
  return 1
}
# The last line the game has shown with text, as a terminal shows it: the
# terminal host's screen, or the plain host's transcript with its erasing
# (backspace, blank, backspace) done.
shown_line() {
  if [ "$host" = plain ]; then
    python3 -c '
import sys
line = []
at = 0
for c in open(sys.argv[1], "rb").read().decode("utf-8", "replace"):
    if c == "\n":
        line, at = [], 0
    elif c == "\b":
        at = max(at - 1, 0)
    else:
        line[at:at + 1] = [c]
        at += 1
print("".join(line))' "$work/transcript"
  else
    python3 "$here/screen-of-log.py" "$work/log" | grep -a . | tail -n 1
  fi
}

# A click of the mouse's first button in the window, its report (mouse
# reporting is on) read by the game.
click() {
  local before key=click
  focus || return 1
  before=$(bytes_read)
  xdotool mousemove --window "$window" 120 80 click 1
  [ -z "$before" ] || has_read "$before"
}

# In the name: X and Y, F9 and its blank erased, nine keys without a
# character (one blank each), Left erasing the last of them, and Z.
name_keys=(X F9 BackSpace Y ctrl+Left alt+Left shift+F3 F1 Home Delete Insert Prior alt+F6 Left Z)
blanks=$(printf '%8s' '')
expected="XY${blanks}Z"

# The game, which notes its process id first.
cat >"$work/game.sh" <<GAME
echo \$\$ >"$work/pid"
exec env -u DISPLAY -u WAYLAND_DISPLAY "$orvokki" "\$@"
GAME

# Queries whose replies reach the game as it starts, and mouse reporting
# switched on, as another program may leave it.
queries='\033]11;?\007\033[>0q\033P$qm\033\\\033[6n\033[?1000h'
cat >"$work/run.sh" <<RUN
stty -g >"$work/stty.before"
printf '$queries'
if [ "\$1" = plain ]; then
  touch "$work/started"
  sh "$work/game.sh" --plain >"$work/transcript" 2>"$work/err"
else
  touch "$work/started"
  TERM=xterm-256color script -q -f -e -c "sh $work/game.sh --terminal" "$work/log" >/dev/null 2>"$work/err"
fi
echo \$? >"$work/status"
printf '\033[?1000l'
stty -g >"$work/stty.after"
RUN

for name in xterm urxvt stterm mlterm; do
  for host in terminal plain; do
    rm -f "$work/started" "$work/status" "$work/log" "$work/transcript" "$work/stty."* "$work/pid"
    : >"$work/log"
    : >"$work/transcript"
    # Each at 80 x 25, the game's size.
    case $name in
      stterm) size=(-g 80x25) ;;
      *) size=(-geometry 80x25) ;;
    esac
    "$name" "${size[@]}" -e sh "$work/run.sh" "$host" >"$work/emulator.log" 2>&1 &
    emulator=$!
    if ! exists "$work/started"; then
      fail "$name did not start"
      continue
    fi
    window=$(find_shown_window --pid "$emulator")
    if [ -z "$window" ]; then
      fail "$name, $host: no window"
      kill "$emulator" 2>/dev/null
      continue
    fi
    if shows "Tervetuloa peliin"; then
      press x
      shows "Joten anna palaa" &&
        press Q W Escape && click && press "${name_keys[@]}" Return &&
        shows "Hyvä on $expected, toinen tehtäväsi on"
    fi
    # The end: Ctrl+\ in the terminal host, Ctrl+D on the empty answer in the
    # plain host.
    if [ "$host" = terminal ]; then press 'ctrl+backslash'; else press ctrl+d; fi
    for _ in $(seq 300); do [ -f "$work/stty.after" ] && break; sleep 0.1; done
    if [ ! -f "$work/stty.after" ]; then
      fail "$name, $host: the game did not end"
    else
      [ "$(cat "$work/status")" = 0 ] || fail "$name, $host: exit status $(cat "$work/status")"
      cmp -s "$work/stty.before" "$work/stty.after" || fail "$name, $host: stty -g differs after the game"
    fi
    # Nothing of a sequence typed: no '[', '~' or 'O' after the prompt.
    shown | grep -aE "Joten anna palaa .*[][~]" && fail "$name, $host: a sequence was typed"
    kill "$emulator" 2>/dev/null
    wait "$emulator" 2>/dev/null
    emulator=
  done
done

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all emulator checks passed"
