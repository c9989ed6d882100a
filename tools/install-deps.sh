#!/usr/bin/env bash
# Installs the Debian packages of tools/debian-packages.txt that are missing,
# with apt-get (through sudo when not root). console-data is installed without
# its keymap questions.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
mapfile -t wanted < <(grep -v '^\s*#' "$here/tools/debian-packages.txt" | sed '/^\s*$/d')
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
