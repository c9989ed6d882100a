#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The manual pages render without a single warning from groff both in a UTF-8
# locale and under LC_ALL=C, where man formats for plain ASCII: there the
# game's title keeps its superscript n as ^n, and nothing else comes out
# beyond ASCII either.
# Usage: man-pages-test.sh SOURCE-DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

pages=("$source"/man/*.[1-9])
[ ${#pages[@]} -ge 2 ] || fail "no manual pages in $source/man"
for page in "${pages[@]}"; do
  name=$(basename "$page")
  for locale in C C.UTF-8; do
    LC_ALL=$locale MANWIDTH=80 man --warnings=w -l "$page" >"$work/out" 2>"$work/err" ||
      fail "$name under LC_ALL=$locale: man failed: $(cat "$work/err")"
    [ ! -s "$work/err" ] || fail "$name under LC_ALL=$locale: $(cat "$work/err")"
    grep -q 'SYNOPSIS' "$work/out" || fail "$name under LC_ALL=$locale renders no SYNOPSIS"
  done
  # The C rendering: ASCII alone.
  LC_ALL=C MANWIDTH=80 man -l "$page" 2>/dev/null >"$work/ascii"
  if LC_ALL=C grep -n '[^[:print:][:space:]]' "$work/ascii" >"$work/bad"; then
    fail "$name under LC_ALL=C writes bytes beyond ASCII: $(head -3 "$work/bad")"
  fi
  if grep -qF '\[u207F]' "$page"; then
    grep -qE 'ORVOKKI +4000X7\^n' "$work/ascii" || fail "$name under LC_ALL=C lost the title's n"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | grep -qE 'ORVOKKI +4000X7ⁿ' ||
      fail "$name in UTF-8 does not show the title as ORVOKKI 4000X7ⁿ"
    echo "ok: $name shows the title as 4000X7ⁿ in UTF-8 and as 4000X7^n under LC_ALL=C"
  fi
  echo "ok: $name renders with no warning in UTF-8 and under LC_ALL=C"
done
