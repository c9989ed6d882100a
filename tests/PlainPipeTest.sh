#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The orvokki program with --plain on pipes: a short road that ends with the
# input, an empty input, a reader that goes away early and a stop signal while
# the game waits for input all end cleanly, and nothing written is a control
# byte but the newline.
# Usage: PlainPipeTest.sh path/to/orvokki
set -u
orvokki=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Bytes below 32 other than the newline, counted.
controls() { LC_ALL=C tr -d '\n\040-\377' < "$1" | wc -c; }

printf 'x\n2\n' | "$orvokki" --plain > "$work/out" 2> "$work/err"
status=$?
[ "$status" -eq 0 ] || fail "x, Enter, 2, Enter: exit status $status ($(cat "$work/err"))"
[ ! -s "$work/err" ] || fail "x, Enter, 2, Enter: wrote to stderr: $(cat "$work/err")"
[ "$(controls "$work/out")" -eq 0 ] || fail "x, Enter, 2, Enter: control bytes in the output"
grep -qx '           Tervetuloa peliin O R V O K K I   4000X7ⁿ' "$work/out" || fail "no title line"
grep -qx 'MITÄ teet? 2' "$work/out" || fail "the answer does not follow its prompt"
grep -qx '                           E P I S O D E   1' "$work/out" || fail "no episode heading"
[ "$(tail -n 1 "$work/out")" = '[paina jotain nappia]' ] || fail "does not end asking for a key"
[ "$(tail -c 1 "$work/out" | od -An -c | tr -d ' ')" = '\n' ] || fail "last line not ended"

"$orvokki" --plain < /dev/null > "$work/empty" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "empty input: exit status $status"
[ "$(tail -n 1 "$work/empty")" = '[kuva: käsiase]' ] || fail "empty input: not ended after the title"

# The reader takes one line and goes; the game must end, not hang or crash.
( yes k | "$orvokki" --plain | head -n 1 > /dev/null; echo "${PIPESTATUS[1]}" > "$work/status" )
[ "$(cat "$work/status")" = 0 ] || fail "closed output: exit status $(cat "$work/status")"

# A stop signal while the game waits on an input that stays open with nothing
# in it: the game ends at once, closes an open prompt, and tells its parent of
# a termination request, a hang-up or an interrupt; Ctrl+\ ends it like the
# break key. The bound only tells a hang from a busy machine.
bound=30
# Waits until the file's last line is $2 and its last byte is not a newline
# when $3 is "open"; false after the bound.
shows() {
  local deadline=$((SECONDS + bound))
  until [ "$(tail -n 1 "$1")" = "$2" ] &&
    { [ "$3" != open ] || [ "$(tail -c 1 "$1" | od -An -c | tr -d ' ')" != '\n' ]; }; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
mkfifo "$work/in"
for wait in key line; do
  for case in TERM:143 HUP:129 INT:130 QUIT:0; do
    signal=${case%%:*} expected=${case##*:} what="SIG${case%%:*} at the $wait wait"
    exec 3<> "$work/in"  # kept open, so the input never ends
    # Emptied here, not only by the game's redirection: the last game's output
    # ends with the same line, and the signal must not be sent before this
    # game has shown its own.
    : > "$work/out"
    # A shell without job control starts a job in the background with SIGINT
    # and SIGQUIT ignored, and the game keeps a signal ignored as it finds it:
    # here they are as a foreground job in a terminal has them.
    env --default-signal=INT,QUIT "$orvokki" --plain < "$work/in" > "$work/out" 2> "$work/err" &
    pid=$!
    if [ "$wait" = key ]; then
      last='[kuva: käsiase]' state=closed
    else
      printf 'x' >&3
      last='Joten anna palaa ' state=open
    fi
    if shows "$work/out" "$last" "$state"; then
      kill -s "$signal" "$pid"
      deadline=$((SECONDS + bound))
      while kill -0 "$pid" 2> /dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.05; done
      if kill -0 "$pid" 2> /dev/null; then
        fail "$what: still running ${bound} s after the signal"
        kill -s KILL "$pid"
      fi
    else
      fail "$what: never reached (output: $(tail -n 2 "$work/out"))"
      kill -s KILL "$pid"
    fi
    wait "$pid"
    status=$?
    exec 3>&-
    [ "$status" -eq "$expected" ] || fail "$what: exit status $status, not $expected"
    [ ! -s "$work/err" ] || fail "$what: wrote to stderr: $(cat "$work/err")"
    [ "$(tail -n 1 "$work/out")" = "$last" ] || fail "$what: wrote more than it should"
    [ "$(tail -c 1 "$work/out" | od -An -c | tr -d ' ')" = '\n' ] || fail "$what: last line not ended"
    [ "$(controls "$work/out")" -eq 0 ] || fail "$what: control bytes in the output"
  done
done 2> "$work/shell-notes" # the shell's notes of how each game ended

# --- What an adversarial tester tried -----------------------------------------
# Waits (to the bound) for the process to end; false if it is still running.
ends() {
  local deadline=$((SECONDS + bound))
  while kill -0 "$1" 2> /dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# Standard input closed: the end of the input, not a wait on the game's own pipe.
"$orvokki" --plain <&- > "$work/out" 2> "$work/err" &
pid=$!
ends "$pid" || { fail "closed input: still running after ${bound} s"; kill -s KILL "$pid"; }
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "closed input: exit status $status"
[ "$(tail -n 1 "$work/out")" = '[kuva: käsiase]' ] || fail "closed input: not ended after the title"

# Standard output on a full disk, or closed: said so, and status 1.
for output in full closed; do
  if [ "$output" = full ]; then
    printf 'x\n2\n' | "$orvokki" --plain > /dev/full 2> "$work/err"
  else
    printf 'x\n2\n' | "$orvokki" --plain >&- 2> "$work/err"
  fi
  status=$?
  [ "$status" -eq 1 ] || fail "output $output: exit status $status, not 1"
  grep -q "^orvokki: cannot write the game's text: " "$work/err" ||
    fail "output $output: no word of it: $(cat "$work/err")"
done

# A reader that stops reading, and a termination request while the game's
# output is blocked: the game ends at once, by the signal.
mkfifo "$work/blocked"
exec 4<> "$work/blocked"  # a reader that never reads
{
  printf 'xBond\n'
  for _ in $(seq 2000); do printf '3\n'; done
} > "$work/many"
"$orvokki" --plain < "$work/many" > "$work/blocked" 2> "$work/err" &
pid=$!
# Blocked once the pipe is full: most of its 64 KiB written, and the game
# asleep in a write or in a wait for the pipe to take more (the kernel names
# the wait; its input is a file, which never waits). The bound only tells a
# hang from a busy machine.
blocked() {
  case $(cat "/proc/$pid/wchan" 2> /dev/null) in pipe_write | do_sys_poll | do_select) ;; *) return 1 ;; esac
  [ "$(awk '/^wchar/ { print $2 }' "/proc/$pid/io" 2> /dev/null)" -ge 32768 ]
}
deadline=$((SECONDS + bound))
until blocked || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.05; done
blocked || fail "blocked output: the game never blocked in writing ($(cat "/proc/$pid/wchan" 2> /dev/null))"
kill -s TERM "$pid"
ends "$pid" || { fail "blocked output: still running ${bound} s after SIGTERM"; kill -s KILL "$pid"; }
wait "$pid"
status=$?
[ "$status" -eq 143 ] || fail "blocked output: exit status $status, not 143"
exec 4>&-

# Started with a hang-up ignored (nohup): a hang-up does not end it.
exec 3<> "$work/in"
: > "$work/out"
nohup "$orvokki" --plain < "$work/in" > "$work/out" 2> "$work/err" 3<&- &
pid=$!
if shows "$work/out" '[kuva: käsiase]' closed; then
  kill -s HUP "$pid"
  printf 'x' >&3
  shows "$work/out" 'Joten anna palaa ' open || fail "nohup: a hang-up ended the game"
fi
exec 3>&-  # the end of the input
ends "$pid" || { fail "nohup: still running after the end of its input"; kill -s KILL "$pid"; }
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "nohup: exit status $status, not 0"

[ "$failed" -eq 0 ] && echo "all plain pipe checks passed"
exit "$failed"
