#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# tools/install-deps.sh on a machine made of stubs: dpkg-query knows the
# packages of $INSTALLED alone, id says who we are, and apt-get and sudo only
# note how they were called. Each set installs what it should and nothing
# else; with neither root nor sudo nothing is run, and the command to run as
# root is printed instead.
# Usage: install-deps-test.sh SOURCE-DIR
set -euo pipefail
source=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

bin=$work/bin
mkdir "$bin"
for tool in bash cat grep sed tr dirname env; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
cat >"$bin/dpkg-query" <<'STUB'
#!/bin/bash
pkg=${!#}
[[ $pkg == -f=* ]] && exit 0
for p in $INSTALLED; do [ "$p" = "$pkg" ] && { printf 'install ok installed'; exit 0; }; done
exit 1
STUB
cat >"$bin/id" <<'STUB'
#!/bin/bash
echo "$UID_AS"
STUB
cat >"$bin/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $* [DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-}]" >>"$CALLS"
STUB
cat >"$work/sudo" <<'STUB'
#!/bin/bash
echo "sudo" >>"$CALLS"
exec "$@"
STUB
chmod +x "$bin"/* "$work/sudo"

packages() { grep -hv '^\s*#' "$@" | sed '/^\s*$/d' | tr '\n' ' ' | sed 's/ $//'; }
play=$(packages "$source/tools/debian-packages-play.txt")
package=$(packages "$source/tools/debian-packages-play.txt" "$source/tools/debian-packages-package.txt")
all=$(packages "$source/tools/debian-packages-play.txt" "$source/tools/debian-packages-package.txt" \
  "$source/tools/debian-packages.txt")
for p in dpkg-dev file; do grep -qw "$p" <<<"$package" || fail "--package would not install $p"; done
[ "$(wc -w <<<"$all")" -gt "$(wc -w <<<"$package")" ] || fail "no option installs no more than --package"

# Usage: run NAME UID SUDO(yes|no) INSTALLED OPTION...: runs the script, sets
# status, calls (what apt-get and sudo were asked) and err (standard error).
run() {
  local name=$1 uid=$2 with_sudo=$3 installed=$4
  shift 4
  rm -rf "$work/path"
  cp -a "$bin" "$work/path"
  [ "$with_sudo" = no ] || cp "$work/sudo" "$work/path/sudo"
  : >"$work/calls"
  status=0
  PATH=$work/path UID_AS=$uid INSTALLED=$installed CALLS=$work/calls \
    "$work/path/bash" "$source/tools/install-deps.sh" "$@" >"$work/out" 2>"$work/err" || status=$?
  calls=$(cat "$work/calls")
  err=$(cat "$work/err")
  echo "-- $name: status $status"
}

# The sets, as root: each installs exactly its missing packages, in one call
# that waits for the lock and asks console-data nothing.
for row in "play:--play:$play" "package:--package:$package" "everything::$all"; do
  IFS=: read -r name option want <<<"$row"
  run "as root, $name" 0 no "cmake file" ${option:+"$option"}
  [ "$status" -eq 0 ] || fail "$name: status $status: $err"
  want_missing=$(tr ' ' '\n' <<<"$want" | grep -vxE 'cmake|file' | tr '\n' ' ' | sed 's/ $//')
  install=$(grep ' install ' <<<"$calls") || fail "$name: apt-get install was not run: $calls"
  [[ $install == "apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends $want_missing [DEBIAN_FRONTEND=noninteractive]" ]] ||
    fail "$name: $install"
  grep -q '^apt-get -o DPkg::Lock::Timeout=900 update' <<<"$calls" || fail "$name: no apt-get update: $calls"
  ! grep -q sudo <<<"$calls" || fail "$name: root used sudo"
done

# Not root, with sudo: through sudo.
run "with sudo" 1000 yes "" --play
[ "$status" -eq 0 ] || fail "with sudo: status $status: $err"
[ "$(grep -c '^sudo$' <<<"$calls")" -eq 2 ] || fail "with sudo: $calls"

# Not root and no sudo: nothing is run; one line says why, the next is the
# command to run as root, naming the missing packages alone.
run "neither root nor sudo" 1000 no "cmake" --play
[ "$status" -eq 1 ] || fail "neither root nor sudo: status $status"
[ -z "$calls" ] || fail "neither root nor sudo: it ran $calls"
[ "$(wc -l <<<"$err")" -eq 2 ] || fail "neither root nor sudo: it said $err"
grep -q 'neither root nor sudo' <<<"$err" || fail "neither root nor sudo: it said $err"
command=$(sed -n 2p <<<"$err")
want_missing=$(tr ' ' '\n' <<<"$play" | grep -vx cmake | tr '\n' ' ' | sed 's/ $//')
[ "$command" = "apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $want_missing" ] ||
  fail "neither root nor sudo: the command is $command"
echo "$err"

# Nothing missing: nothing run, not even without root or sudo.
run "nothing missing" 1000 no "$all"
[ "$status" -eq 0 ] && [ -z "$calls" ] && [ -z "$err" ] || fail "nothing missing: status $status, ran $calls, said $err"

run "a bad option" 0 no "" --tests
[ "$status" -eq 2 ] && [ -z "$calls" ] || fail "a bad option: status $status, ran $calls"
echo "ok: install-deps.sh installs each set, through sudo where not root, and without root or sudo says what to run"
