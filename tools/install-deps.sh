#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian packages that are missing, with apt-get (through sudo
# when not root): those of tools/debian-packages-play.txt, which building and
# playing the game need, and, unless --play is given, those of
# tools/debian-packages.txt, which the tests need as well. console-data is
# installed without its keymap questions.
# Usage: install-deps.sh [--play]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
lists=("$here/tools/debian-packages-play.txt")
case ${1:-} in
  --play) ;;
  "") lists+=("$here/tools/debian-packages.txt") ;;
  *)
    echo "usage: install-deps.sh [--play]" >&2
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
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
