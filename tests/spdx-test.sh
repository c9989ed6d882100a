#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Every source file names its licence in its header (tools/spdx.sh --check).
# First the script itself on a small tree of its own: it must find the files
# that lack the line and only those, put the line where each kind of file
# keeps it (after an interpreter line, an XML declaration or a document type,
# else first), leave data alone, and change nothing on a second run.
# Usage: spdx-test.sh SOURCE-DIR
set -euo pipefail
source=$(cd "$1" && pwd)
spdx=$source/tools/spdx.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
line='SPDX-License-Identifier: GPL-2.0-or-later'

mkdir -p "$work/tree/sub" "$work/tree/build-x"
printf '// %s\n// Has it.\nint a;\n' "$line" >"$work/tree/sub/Has.cpp"
printf '// Lacks it.\nint b;\n' >"$work/tree/sub/Lacks.h"
printf '#!/bin/sh\necho hi\n' >"$work/tree/run.sh"
chmod +x "$work/tree/run.sh"
printf '<?xml version="1.0"?>\n<a/>\n' >"$work/tree/meta.xml"
printf '# mentions %s only in passing\n' "$line" >"$work/tree/CMakeLists.txt"
printf 'data\n' >"$work/tree/list.txt"
printf 'int built;\n' >"$work/tree/build-x/Generated.cpp"
cp -r "$work/tree" "$work/before"

if "$spdx" --check "$work/tree" >"$work/check.out" 2>&1; then
  fail "--check passed a tree with files that lack the line"
fi
listed=$(sed -n 's/^  //p' "$work/check.out" | sort | tr '\n' ' ')
[ "$listed" = "CMakeLists.txt meta.xml run.sh sub/Lacks.h " ] ||
  fail "--check listed '$listed'"
diff -r "$work/before" "$work/tree" >/dev/null || fail "--check changed the tree"

"$spdx" "$work/tree" >/dev/null
expect_head() {
  [ "$(head -"$2" "$work/tree/$1")" = "$3" ] || fail "$1 begins: $(head -3 "$work/tree/$1")"
}
expect_head sub/Lacks.h 2 "// $line
// Lacks it."
expect_head run.sh 3 "#!/bin/sh
# $line
echo hi"
[ -x "$work/tree/run.sh" ] || fail "run.sh lost its mode"
expect_head meta.xml 2 "<?xml version=\"1.0\"?>
<!-- $line -->"
expect_head CMakeLists.txt 1 "# $line"
for same in sub/Has.cpp list.txt build-x/Generated.cpp; do
  cmp -s "$work/before/$same" "$work/tree/$same" || fail "$same was changed"
done
"$spdx" --check "$work/tree" >/dev/null || fail "--check fails after the lines were added"
cp -r "$work/tree" "$work/after"
"$spdx" "$work/tree" >/dev/null
diff -r "$work/after" "$work/tree" >/dev/null || fail "a second run changed the tree"
echo "ok: tools/spdx.sh finds, adds and checks the line on a tree of its own"

"$spdx" --check "$source"
