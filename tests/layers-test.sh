#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The layers' libraries keep their includes apart: each case preprocesses one
# include with the include folders a library compiles with, and wants it found
# (ok) or not found (denied). A denied include that is found means a layer
# can reach one it must not use.
# Usage: layers-test.sh CXX CASE...   where CASE is ok|denied:HEADER:DIR[,DIR...]
set -euo pipefail
cxx=$1
shift
failures=0
for case in "$@"; do
  want=${case%%:*}
  rest=${case#*:}
  header=${rest%%:*}
  dirs=${rest#*:}
  flags=()
  IFS=, read -r -a folders <<<"$dirs"
  for folder in "${folders[@]}"; do
    [ -n "$folder" ] && flags+=("-I$folder")
  done
  if output=$(printf '#include "%s"\n' "$header" |
    "$cxx" -std=c++20 -E -o /dev/null "${flags[@]}" -x c++ - 2>&1); then
    got=ok
  elif grep -qE "$header(: No such file|' file not found)" <<<"$output"; then
    got=denied
  else
    got="an error of its own: $output"
  fi
  if [ "$got" != "$want" ]; then
    echo "FAIL: #include \"$header\" wanted $want, got $got (folders: $dirs)" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "$# includes kept to their layers"
