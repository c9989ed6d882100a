# Sourced by the tests that play in a window under Xvfb: a window manager (so
# that Alt+F4 and focus behave as on a desktop), finding the game's window by
# its title, and giving it the focus. The caller defines fail(). The bounds on
# waiting only tell a hang from a busy machine.

# Starts openbox and waits until it manages the screen; sets wm.
start_window_manager() {
  openbox --sm-disable >"$1" 2>&1 &
  wm=$!
  for _ in $(seq 300); do xdotool get_desktop >/dev/null 2>&1 && break; sleep 0.1; done
  xdotool get_desktop >/dev/null 2>&1 || fail "the window manager did not start"
}

# Prints the id of the game's window once it is shown (nothing after 20 s).
find_game_window() {
  timeout 20 xdotool search --sync --onlyvisible --name '^ORVOKKI 4000X7' | head -1 || true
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

# Closes the game's window as a player does, through the window manager.
close_by_window_manager() {
  focus_game "$1"
  xdotool key alt+F4
}
