#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Plays `orvokki --terminal` in an 80 x 25 window of a private tmux server:
# sends keys, reads the pane back and checks the screens, the Finnish letters,
# the block art of the pictures, the editing keys, the break key, the signals,
# a window made too small, the few bytes a typed key costs, and that the
# terminal's settings are exactly the same after every end.
set -euo pipefail

orvokki=${1:?usage: play-in-tmux.sh path/to/orvokki}
work=$(mktemp -d)
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# A private server of our own, apart from any other run of this test, with
# its socket in the scratch directory so that nothing of it stays behind.
tmx() { tmux -S "$work/tmux.socket" -f "$work/tmux.conf" "$@"; }
cleanup() { tmx kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

cat >"$work/tmux.conf" <<'CONF'
set -g default-terminal tmux-256color
set -g status off
set -g escape-time 0
set -g exit-empty off
CONF

# Runs the game from a shell that records the terminal settings before and
# after, the game's process id and its exit status.
cat >"$work/run.sh" <<RUN
stty -g >"$work/stty.before"
sh -c 'echo \$\$ >"$work/pid"; [ -z "\$ORVOKKI_TEST_IGNORE_HUP" ] || trap "" HUP; exec "$orvokki" "\$@"' orvokki "\$@"
echo \$? >"$work/status"
stty -g >"$work/stty.after"
echo "ORVOKKI-ENDED"
RUN

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

screen() { tmx capture-pane -p -t play; }
coloured() { tmx capture-pane -p -e -t play; }

# Runs the command until it succeeds, false after the bound. A frame reaches
# the pane in pieces (more so on a busy machine), so every look at what the
# game has drawn waits for it; the bounds only tell a hang from a busy machine.
eventually() {
  for _ in $(seq 1 300); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
pane_has() { screen | grep -qF -- "$1"; }
pane_has_coloured() { coloured | grep -qF -- "$1"; }
# Rows $1 of the coloured pane hold the extended regular expression $2.
rows_coloured() { coloured | sed -n "$1p" | grep -qE -- "$2"; }

# Waits until the pane shows the text.
wait_for() {
  eventually pane_has "$1" && return 0
  fail "the pane never showed '$1'"
  screen >&2
  return 1
}

# Waits until a line of the pane matches the extended regular expression.
expect_line() {
  local pattern=$1 what=$2
  for _ in $(seq 1 300); do
    if screen | grep -qE -- "$pattern"; then return 0; fi
    sleep 0.1
  done
  fail "$what"
  screen >&2
}

# Bytes the game has read so far, from its terminal and all else.
bytes_read() { awk '/^rchar:/ { print $2 }' "/proc/$(cat "$work/pid" 2>/dev/null)/io" 2>/dev/null || true; }
# Sends keys, then waits until the game has read them: the next keys do not
# reach it in the same read, and a key sent before a resize is read before it.
send() {
  local before
  before=$(bytes_read)
  tmx send-keys -t play "$@"
  [ -n "$before" ] || return 0  # the game is not running
  eventually read_more "$before" || fail "the game never read the keys $*"
}
read_more() {
  local now
  now=$(bytes_read)
  [ -z "$now" ] || [ "$now" -gt "$1" ]
}
keys() { send "$@"; }
literal() { send -l "$1"; }

# Options for the game, if any, are the arguments; game_env may name more of
# its environment (a terminal type, COLORTERM). Neither a display nor the
# caller's COLORTERM reaches the game otherwise.
game_env=
start_game() {
  rm -f "$work/status" "$work/pid" "$work/stty.before" "$work/stty.after"
  tmx kill-session -t play 2>/dev/null || true
  tmx new-session -d -x 80 -y 25 -s play \
    "env -u DISPLAY -u WAYLAND_DISPLAY -u COLORTERM PS1='$ ' $game_env bash --norc --noprofile"
  tmx send-keys -t play "clear; sh $work/run.sh $*" Enter
  wait_for "O R V O K K I"
}

# The game has ended: the terminal is as it was and the shell has it back.
check_ended() {
  local what=$1 status=$2
  wait_for "ORVOKKI-ENDED" || return 0
  [[ $(cat "$work/status") == "$status" ]] || fail "$what: exit status $(cat "$work/status"), not $status"
  cmp -s "$work/stty.before" "$work/stty.after" || fail "$what: stty -g differs after the game"
  # Only what the shell wrote after the game may show (its note of the signal,
  # the line above and its prompt): the pane was cleared before the game.
  if screen | grep -v '^ *$' | grep -vxE 'Terminated|Hangup|Segmentation fault|ORVOKKI-ENDED|\$ *' | grep -q .; then
    fail "$what: the game's screen is still showing"
    screen >&2
  fi
  if [[ $(tmx display -p -t play '#{alternate_on}') != 0 ]]; then
    fail "$what: the alternate screen was not left"
  fi
  if [[ $(tmx display -p -t play '#{cursor_flag}') != 1 ]]; then
    fail "$what: the cursor was left hidden"
  fi
}

# --- Not started from a terminal --------------------------------------------
if "$orvokki" --terminal </dev/null >/dev/null 2>"$work/err"; then
  fail "--terminal without a terminal did not fail"
fi
grep -qx "orvokki: standard input and output are not a terminal" "$work/err" ||
  fail "--terminal without a terminal: $(cat "$work/err")"

# --- A road through the title, the briefing and the office -------------------
start_game --terminal
eventually pane_has "           Tervetuloa peliin O R V O K K I   4000X7ⁿ" || fail "title line"
eventually pane_has "Tämän pelin on suunnitellut ja toteuttanut" || fail "title row 3"
# The handgun (text rows 14 ... 24) is block art in brown, with no letters in it.
# Cells of block art in rows $1 of the pane, more than $2 of them.
block_art() { [[ $(screen | sed -n "$1p" | grep -o '[▀▄▌▐▖▗▘▝▙▛▜▟▚▞█]' | wc -l) -gt $2 ]]; }
eventually block_art 14,24 60 || fail "the handgun is not block art"
screen | sed -n '14,24p' | grep -q '[A-Za-z0-9]' && fail "the handgun's cells show text"
eventually rows_coloured 14,24 $'\e\\[33m' || fail "the handgun is not brown"

keys x
wait_for "Joten anna palaa"
# Editing: Backspace, Esc (on its own, as a player presses it) and Ctrl+C,
# which is a character here and shows as its glyph.
literal "qx"
expect_line "Joten anna palaa qx *$" "typed letters do not show"
keys BSpace
expect_line "Joten anna palaa q *$" "Backspace did not erase"
keys C-c
expect_line "Joten anna palaa q♥ *$" "Ctrl+C is not byte 3 shown as its glyph"
# A typed 219 is a solid cell in the typing colour (a blank on grey), the
# cursor a white one after it.
literal "█"
eventually pane_has_coloured $'Joten anna palaa q♥\e[47m \e[107m \e[40m' ||
  fail "the typed 219 or the cursor after it is wrong"
keys Escape
expect_line "Joten anna palaa *$" "Esc did not erase the line"
literal "Jää"
expect_line "Joten anna palaa Jää *$" "the Finnish letters of the name do not show"
eventually pane_has_coloured $'Joten anna palaa Jää\e[107m \e[40m' || fail "no inverse block cursor after the name"
keys Enter
wait_for "Hyvä on Jää, toinen tehtäväsi on"
wait_for "Aloittaaksesi pelin suoraan paina 2" || fail "briefing options"

# One typed key costs a few bytes, not a repaint of the screen: counted from
# the key to the cursor drawn after it, once the pipe has closed.
tmx pipe-pane -o -t play "cat >>$work/output; touch $work/output.closed"
literal "2"
expect_line "MITÄ teet\? 2 *$" "the typed answer does not show"
eventually rows_coloured 1,25 $'teet\\?.*2\e\\[107m ' || fail "no cursor after the typed answer"
tmx pipe-pane -t play
[ -f "$work/output.closed" ] || eventually test -f "$work/output.closed" || fail "the pane's pipe never closed"
bytes=$(wc -c <"$work/output")
[[ $bytes -gt 0 && $bytes -le 20 ]] || fail "typing one key wrote $bytes bytes"
keys Enter
wait_for "E P I S O D E   1"
keys x
wait_for "1) Kastelet kukat"
literal "1"
keys Enter
wait_for "Astelet ikkunan luo ja kastelet kukat"
# The flower pot: block art in the margin, in red, yellow, green and brown,
# beside narration that stays whole.
pot_art() { [[ $(screen | sed -n '10,16p' | cut -c1-10 | grep -o '[▀▄▌▐▖▗▘▝▙▛▜▟▚▞█]' | wc -l) -gt 8 ]]; }
eventually pot_art || fail "the flower pot is not block art"
for sgr in '31m' '93m' '32m' '33m'; do
  eventually rows_coloured 10,16 $'\e\\[(4|10)?'"${sgr#3}"'|'$'\e\\['"$sgr" || fail "flower pot colour $sgr missing"
done
pot_narration() { screen | sed -n '10,16p' | grep -qF "  käsikirjan ensimmäinen luku neuvoo. Kukkien seasta paljastuu"; }
eventually pot_narration || fail "the narration beside the flower pot"

# On to the lift, where the skip code's characters must all come through.
keys x
wait_for "3) Lähdet tapaamaan Hekaa"
literal "3"
keys Enter
keys x
wait_for "1) Menet hissillä"
literal "1"
keys Enter
keys x
wait_for "Painat hätä nappulaa"
literal "QBWX73PL)ZMNVCAOLK5UEÖ▓EPQW514%╒äⁿNKCZZZ[]£¥=LV8"
keys Enter
wait_for "EI PERKELE KEKSIT SALAKOODIN"

# The break key.
keys 'C-\'
check_ended "break with Ctrl+\\" 0

# --- Signals at a prompt -----------------------------------------------------
for signal in TERM HUP QUIT; do
  start_game --terminal
  keys x
  wait_for "Joten anna palaa"
  kill -s "$signal" "$(cat "$work/pid")"
  case $signal in
    TERM) expected=143 ;;
    HUP) expected=129 ;;
    QUIT) expected=0 ;;
  esac
  check_ended "SIG$signal" "$expected"
done

# --- Exact colours where COLORTERM says the terminal takes them --------------
# The pane's own type has 256 colours; with COLORTERM=truecolor the game draws
# through its family's direct colour entry, and the pane holds the palette's
# own brown and light grey.
game_env="COLORTERM=truecolor"
start_game --terminal
eventually rows_coloured 14,24 $'\e\\[38;2;170;85;0m' || fail "truecolor: the handgun is not 170,85,0"
eventually pane_has_coloured $'\e[38;2;170;170;170m' || fail "truecolor: the text is not 170,170,170"
keys x
wait_for "Joten anna palaa"
keys 'C-\'
check_ended "truecolor, break with Ctrl+\\" 0

# --- Terminals without an alternate screen ----------------------------------
# The Linux console and a VT100 have no screen of their own to go back to: the
# game's last screen must not stay on them. Neither has a direct colour entry,
# so COLORTERM leaves them their own colours.
for type in linux vt100; do
  game_env="TERM=$type COLORTERM=truecolor"
  start_game --terminal
  if [[ $type == linux ]]; then
    eventually rows_coloured 14,24 $'\e\\[33m' || fail "TERM=linux: the handgun is not the console's brown"
  fi
  keys x
  wait_for "Joten anna palaa"
  literal "abc"
  expect_line "Joten anna palaa abc *$" "TERM=$type: the typed letters do not show"
  keys 'C-\'
  check_ended "TERM=$type, break with Ctrl+\\" 0
done
game_env=

# --- Ctrl+Z, or SIGTSTP, stops the game as a job; fg brings it back -------
# Stopped, the shell has the terminal as it was (its own screen, its
# settings); continued, the game takes it again and draws the whole screen,
# and what is typed is the game's again.
for how in Ctrl+Z SIGTSTP; do
  start_game --terminal
  keys x
  wait_for "Joten anna palaa" || continue
  if [[ $how == Ctrl+Z ]]; then keys C-z; else kill -s TSTP "$(cat "$work/pid")"; fi
  wait_for "Stopped" || continue
  [[ $(tmx display -p -t play '#{alternate_on}') == 0 ]] || fail "$how: the game's screen stays"
  [[ $(tmx display -p -t play '#{cursor_flag}') == 1 ]] || fail "$how: the cursor stays hidden"
  literal "stty -g >$work/stty.stopped; fg"$'\r'
  wait_for "Joten anna palaa" || continue
  cmp -s "$work/stty.before" "$work/stty.stopped" || fail "$how: stty -g differs while stopped"
  screen | grep -qE 'Stopped|fg' && fail "$how: the shell's lines stay on the game's screen"
  literal "abc"
  expect_line "Joten anna palaa abc *\$" "$how: after fg the typed letters are not the game's"
  keys 'C-\'
  wait_for "ORVOKKI-ENDED" || continue
  [[ $(cat "$work/status") == 0 ]] || fail "$how: exit status $(cat "$work/status")"
  cmp -s "$work/stty.before" "$work/stty.after" || fail "$how: stty -g differs after the game"
done

# --- Keys typed ahead of the end never reach the shell ---------------------
# A paste longer than the game takes (a road that dies, then more) ends the
# game with the rest unread; none of it may run as a command of the shell.
road=$(printf 'k\r2\rk1\rk3\rk1\rk1\rk2\r2\rk2\rkkkkk')  # the death in the shaft
filler=$(printf '%5000s' '' | tr ' ' 'x')
for host in --terminal --plain; do
  start_game "$host"
  literal "$road$filler"$'\r'"echo TYPED""-AHEAD"$'\r'
  wait_for "ORVOKKI-ENDED" || continue
  [[ $(cat "$work/status") == 0 ]] || fail "$host, typed ahead: exit status $(cat "$work/status")"
  cmp -s "$work/stty.before" "$work/stty.after" || fail "$host, typed ahead: stty -g differs"
  # The shell runs what comes after the game in order: once it has answered
  # this, anything left over would have run before it.
  literal "echo SHELL""-ANSWERS"$'\r'
  expect_line "^SHELL-ANSWERS\$" "$host, typed ahead: the shell does not answer"
  if screen | grep -qE "^TYPED-AHEAD\$|command not found"; then
    fail "$host, typed ahead: the rest of the paste reached the shell"
    screen >&2
  fi
done

# --- A window too small, then large again ------------------------------------
# Started without options: with no display the game takes the terminal.
start_game
# The request is wrapped to the pane, the size the game needs first: whole
# where there is room, and still the size needed in a tiny pane.
too_small() {
  local columns=$1 rows=$2 first=$3 last=$4
  tmx resize-window -t play -x "$columns" -y "$rows"
  expect_line "^$first *\$" "at $columns x $rows the first line is not '$first'"
  eventually last_line_is "$last" || fail "at $columns x $rows the last line is not '$last'"
}
last_line_is() { [[ $(screen | grep -v '^ *$' | tail -n 1) == "$1" ]]; }
too_small 60 20 "80 x 25 tarvitaan. Suurenna pääteikkunaa: nyt se on 60 x 20." \
  "80 x 25 tarvitaan. Suurenna pääteikkunaa: nyt se on 60 x 20."
too_small 20 5 "80 x 25 tarvitaan." "on 20 x 5."
too_small 5 1 "80x25" "80x25"
too_small 2 1 "80" "80"
too_small 1 1 "8" "8"
keys x  # not played blind
tmx resize-window -t play -x 100 -y 30
wait_for "Tervetuloa peliin"
screen | grep -qF "Joten anna palaa" && fail "a key pressed while too small was played"
keys x
wait_for "Joten anna palaa"
keys 'C-\'
check_ended "break after resizing" 0

# --- The request in the game's language -------------------------------------
start_game --terminal --language en
tmx resize-window -t play -x 60 -y 20
expect_line "^80 x 25 needed. Please make the terminal larger: it is *\$" \
  "--language en: the request is not in English"
tmx resize-window -t play -x 80 -y 25
wait_for "Welcome"
keys 'C-\'
check_ended "--language en" 0

# --- A terminal that says it is huge -----------------------------------------
# 65,535 columns and one row, then 40,000 x 40,000: the game asks for a larger
# terminal, then plays at the top left, and takes the real size back; the
# terminal is given back as it was.
start_game --terminal
tty=$(tmx display -p -t play '#{pane_tty}')
stty -F "$tty" rows 1 cols 65535
expect_line "^80 x 25 tarvitaan. Suurenna pääteikkunaa: nyt se on 65535 x 1\\. *\$" \
  "65535 x 1: no request for a larger terminal"
stty -F "$tty" rows 40000 cols 40000
wait_for "Tervetuloa peliin"
stty -F "$tty" rows 25 cols 80
keys x
wait_for "Joten anna palaa"
keys 'C-\'
check_ended "a huge terminal" 0

# --- A hang-up ignored when the game starts stays ignored ---------------------
game_env="ORVOKKI_TEST_IGNORE_HUP=1"
start_game --terminal
kill -s HUP "$(cat "$work/pid")"
keys x
wait_for "Joten anna palaa" || fail "a hang-up ignored at the start ended the game"
keys 'C-\'
check_ended "a hang-up ignored at the start" 0
game_env=

# --- A fatal end still gives the terminal back ---------------------------------
start_game --terminal
keys x
wait_for "Joten anna palaa"
kill -s SEGV "$(cat "$work/pid")"
check_ended "a fatal signal" 139

# --- No terminal type to draw with ------------------------------------------
# TERM=dumb and no display: the game says that --plain plays there.
tmx kill-session -t play 2>/dev/null || true
tmx new-session -d -x 80 -y 25 -s play \
  "env -u DISPLAY -u WAYLAND_DISPLAY TERM=dumb PS1='$ ' bash --norc --noprofile"
tmx send-keys -t play "clear; $orvokki; echo ORVOKKI-STATUS=\$?" Enter
wait_for "ORVOKKI-STATUS=1"
tmx capture-pane -p -J -t play | grep -qF "orvokki --plain plays in it" ||
  { fail "TERM=dumb: --plain is not named"; screen >&2; }

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all terminal checks passed"
