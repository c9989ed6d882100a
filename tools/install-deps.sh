#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian packages that are missing, with apt-get (through sudo
# when not root): those of tools/debian-packages-play.txt, which building and
# playing the game need; with --package also those of
# tools/debian-packages-package.txt, which building the Debian package needs;
# and with no option those and the ones of tools/debian-packages.txt, which
# the tests need as well. console-data is installed without its keymap
# questions. Where this is not root and there is no sudo, nothing is tried:
# one line says so and the next is the command to run as root.
# Usage: install-deps.sh [--play | --package]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
lists=("$here/tools/debian-packages-play.txt")
case ${1:-} in
  --play) ;;
  --package) lists+=("$here/tools/debian-packages-package.txt") ;;
  "") lists+=("$here/tools/debian-packages-package.txt" "$here/tools/debian-packages.txt") ;;
  *)
    echo "usage: install-deps.sh [--play | --package]" >&2
    exit 2
    ;;
esac
mapfile -t wanted < <(cat "${lists[@]}" | grep -v '^\s*#' | sed '/^\s*$/d')
# Names that installed packages provide count as installed (a Node.js that
# brings its own npm, for one).
provided=$(dpkg-query -W -f='${Status}|${Provides}\n' 2>/dev/null |
  sed -n 's/^install ok installed|//p' | tr ',' '\n' | sed 's/([^)]*)//; s/^ *//; s/ *$//')
missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
    grep -qxF "$pkg" <<<"$provided" || missing+=("$pkg")
done
[ ${#missing[@]} -gt 0 ] || exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps.sh: ${#missing[@]} Debian packages are missing; installing them needs root, and there is neither root nor sudo here. As root, run:" >&2
    echo "apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
fi
# Others may be installing at the same time: wait for the lock, not fail.
lock=(-o DPkg::Lock::Timeout=900)
"${sudo[@]}" apt-get "${lock[@]}" update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${lock[@]}" install -y -qq \
  --no-install-recommends "${missing[@]}"
