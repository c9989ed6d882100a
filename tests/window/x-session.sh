# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the tests that play in a window under Xvfb: a window manager (so
# that Alt+F4 and focus behave as on a desktop), finding the game's window by
# its title, giving it the focus, and comparing its screenshots with the
# story. The caller defines fail(). The bounds on waiting only tell a hang from
# a busy machine.

# Starts openbox and waits until it manages the screen; sets wm. On a very
# busy machine openbox can fail to open a display that has just started (1 of
# about 50 loaded runs): one that has ended is started again.
start_window_manager() {
  openbox --sm-disable >"$1" 2>&1 &
  wm=$!
  for _ in $(seq 300); do
    xdotool get_desktop >/dev/null 2>&1 && break
    if ! kill -0 "$wm" 2>/dev/null; then
      openbox --sm-disable >>"$1" 2>&1 &
      wm=$!
    fi
    sleep 0.1
  done
  xdotool get_desktop >/dev/null 2>&1 || fail "the window manager did not start: $(tail -3 "$1")"
}

# Prints the id of the first shown window that `xdotool search ARGS...` finds,
# once there is one (nothing after 20 s). A window that closes while the
# search looks at it (the last play's, a window manager's own) makes xdotool
# end on an X error; the search is then made again.
find_shown_window() {
  local deadline=$((SECONDS + 20)) wid
  while [ "$SECONDS" -lt "$deadline" ]; do
    wid=$(timeout 5 xdotool search --onlyvisible "$@" 2>/dev/null | head -1) || true
    [ -z "$wid" ] || { echo "$wid"; return 0; }
    sleep 0.1
  done
}

# Prints the id of the game's window once it is shown (nothing after 20 s).
find_game_window() {
  find_shown_window --name '^ORVOKKI 4000X7'
}

# Alt+F4 closes the window that has the focus, and typed keys go to it: on a
# busy machine the window manager can take a while to give it to the game.
focus_game() {
  local window=$1
  for _ in $(seq 300); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && return 0
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    sleep 0.1
  done
  fail "the game's window never got the focus"
}

# Closes the game's window as a player does, through the window manager. A
# busy window manager can miss the key (its focus still moving, say): until
# the window is gone, it is pressed again every 5 s (the bound only tells a
# hang from a busy machine; a close asked for twice is still one close).
close_by_window_manager() {
  local window=$1
  for _ in $(seq 6); do
    xwininfo -id "$window" >/dev/null 2>&1 || return 0
    focus_game "$window"
    xdotool key alt+F4
    for _ in $(seq 50); do
      xwininfo -id "$window" >/dev/null 2>&1 || return 0
      sleep 0.1
    done
  done
}

# The size of window $1, as WIDTHxHEIGHT.
window_size() {
  local WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "${WIDTH}x${HEIGHT}"
}

# Waits for the game's window $wid to reach the size $1 (WIDTHxHEIGHT). The
# bounds on waiting in these helpers only tell a hang from a busy machine.
expect_size() {
  for _ in $(seq 300); do [ "$(window_size "$wid")" = "$1" ] && return 0; sleep 0.1; done
  fail "the window is $(window_size "$wid"), not $1"
}

# expect_clean_end WHAT: the game, process $game, ends by itself within 30 s
# with status 0 and nothing on its standard error, $out/stderr.
expect_clean_end() {
  local status=0
  for _ in $(seq 300); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null && fail "$1: the game is still running 30 s later"
  wait "$game" || status=$?
  game=
  [ "$status" -eq 0 ] || fail "$1: the game ended with status $status"
  [ ! -s "$out/stderr" ] || fail "$1: the game wrote: $(cat "$out/stderr")"
  echo "ok: $1 ends the game with status 0"
}

# expect_screen NAME KEYS: takes screenshots of the game's window $wid into
# $out/NAME.png until one shows what the story shows after KEYS, as the window
# tests' screenshot check $check judges it (the window shapes used must have
# 4:3 areas of whole pixels); the check's report goes to $out/NAME.txt.
expect_screen() {
  local name=$1 keys=$2
  for _ in $(seq 150); do
    if import -window "$wid" "$out/$name.png" 2>/dev/null &&
      "$check" "$out/$name.png" "$keys" >"$out/$name.txt" 2>&1; then
      echo "ok: $name ($(window_size "$wid")): $(tr '\n' ' ' <"$out/$name.txt")"
      return 0
    fi
    sleep 0.2
  done
  cat "$out/$name.txt" >&2
  fail "screen $name"
}
