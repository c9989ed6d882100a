#!/usr/bin/env bash
# The orvokki program with --plain on pipes: a short road that ends with the
# input, an empty input, and a reader that goes away early all end cleanly,
# and nothing written is a control byte but the newline.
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

[ "$failed" -eq 0 ] && echo "all plain pipe checks passed"
exit "$failed"
