#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Every program, every option that writes to standard output: a write that
# fails (a full disk, a closed output) is one line on standard error and a
# non-zero status, never a silent success.
# Usage: WriteFailureTest.sh ORVOKKI REPLAY STORY-MAP ROAD
set -u
orvokki=$1 replay=$2 storymap=$3 road=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

runs=(
  "$orvokki --help"
  "$orvokki --version"
  "$orvokki --plain --language en"
  "$replay --help"
  "$replay --version"
  "$replay --text x"
  "$storymap"
  "$storymap --language en"
  "$road"
  "$road happy"
)
for run in "${runs[@]}"; do
  for output in full closed; do
    if [ "$output" = full ]; then
      $run < /dev/null > /dev/full 2> "$work/err"
    else
      $run < /dev/null >&- 2> "$work/err"
    fi
    status=$?
    name="${run##*/} to a $output output"
    [ "$status" -ne 0 ] || fail "$name: status 0"
    [ "$(wc -l < "$work/err")" -eq 1 ] || fail "$name: not one line: $(cat "$work/err")"
  done
done

# A language not known does not hide the help: the help shows, and one line
# names the value.
out=$(ORVOKKI_LANGUAGE=xx "$orvokki" --help 2> "$work/err")
status=$?
[ "$status" -eq 0 ] || fail "help with a bad ORVOKKI_LANGUAGE: status $status"
[[ "$out" == Usage:* ]] || fail "help with a bad ORVOKKI_LANGUAGE: no help"
grep -qx "orvokki: unknown language 'xx' in ORVOKKI_LANGUAGE (fi, en)" "$work/err" ||
  fail "help with a bad ORVOKKI_LANGUAGE: $(cat "$work/err")"
# Control bytes of a value reach the terminal only as text.
"$orvokki" --language $'x\e]0;owned\a' > /dev/null 2> "$work/err"
grep -qxF "orvokki: unknown language 'x\\x1B]0;owned\\x07' in --language (fi, en)" "$work/err" ||
  fail "a control byte in --language: $(cat -v "$work/err")"

[ "$failed" -eq 0 ] && echo "all write failure checks passed"
exit "$failed"
