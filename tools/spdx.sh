#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Every source file of the project names its licence in its header, in one
# line: SPDX-License-Identifier: GPL-2.0-or-later (see COPYING). This script
# adds the line to each source file that lacks it, as the file's first line or
# after its first line where that must stay first (#!, <?xml, <!DOCTYPE), in
# the comment form of the file's language; with --check it changes nothing and
# lists the files that lack it, failing when there are any.
#
# Source files: C++ (.cpp, .h), CMake (CMakeLists.txt, .cmake), shell and
# Python scripts (.sh, .py, .ci/run), JavaScript (.js, .mjs, .js.in), HTML,
# XML, the desktop entry and the manual pages. Data (package lists, JSON,
# pictures, fuzz seeds, Markdown, the Debian copyright file and changelog) is
# not. The files are those git tracks, or outside a git checkout (a source
# archive) every file below the tree but build folders and node modules.
#
# Usage: tools/spdx.sh [--check] [TREE]   (TREE defaults to this checkout)
set -euo pipefail
readonly id='SPDX-License-Identifier: GPL-2.0-or-later'
check=
if [ "${1:-}" = --check ]; then
  check=yes
  shift
fi
[ $# -le 1 ] || { echo "usage: $0 [--check] [TREE]" >&2; exit 2; }
tree=$(cd "${1:-"$(dirname "$0")/.."}" && pwd)

# The comment line for FILE, or nothing when it is not a source file.
comment_for() {
  case $1 in
    *.cpp | *.h | *.js | *.mjs | *.js.in) echo "// $id" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | .ci/run | *.desktop) echo "# $id" ;;
    *.html | *.xml) echo "<!-- $id -->" ;;
    *.[0-9]) echo ".\\\" $id" ;;
  esac
}

# The first line stays first when it must: an interpreter line, an XML
# declaration or a document type.
keeps_first_line() {
  head -1 "$1" | grep -qE '^(#!|<\?xml|<!DOCTYPE)'
}

# Whether FILE has the comment line COMMENT among the first lines of its
# header.
has_line() {
  head -5 "$1" | grep -qxF -- "$2"
}

files() {
  if git -C "$tree" rev-parse --is-inside-work-tree >/dev/null 2>&1 &&
    [ "$(git -C "$tree" rev-parse --show-toplevel)" = "$tree" ]; then
    git -C "$tree" ls-files
  else
    (cd "$tree" && find . -path ./.git -prune -o -path './build*' -prune -o -path ./out -prune \
      -o -path ./Testing -prune -o -name node_modules -prune -o -type f -print | sed 's|^\./||' |
      sort)
  fi
}

missing=()
added=0
while IFS= read -r file; do
  comment=$(comment_for "$file")
  [ -n "$comment" ] || continue
  path=$tree/$file
  [ -f "$path" ] && [ ! -L "$path" ] || continue
  has_line "$path" "$comment" && continue
  if [ -n "$check" ]; then
    missing+=("$file")
    continue
  fi
  tmp=$(mktemp "$path.XXXXXX")
  if keeps_first_line "$path"; then
    { head -1 "$path"; printf '%s\n' "$comment"; tail -n +2 "$path"; } >"$tmp"
  else
    { printf '%s\n' "$comment"; cat "$path"; } >"$tmp"
  fi
  chmod --reference="$path" "$tmp"
  mv "$tmp" "$path"
  echo "added: $file"
  added=$((added + 1))
done < <(files)

if [ -n "$check" ]; then
  if [ ${#missing[@]} -gt 0 ]; then
    echo "these source files lack the line '$id' in their header (run tools/spdx.sh):" >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
  fi
  echo "every source file names its licence"
else
  echo "$added files given the line '$id'"
fi
