#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The source archive as someone gets it: made by CPack from the build
# directory, holding every file git has of the tree and nothing of a build,
# then unpacked into an empty folder and built and unit-tested there by the
# very command lines of the README's "From the source archive" section.
# Usage: source-archive-test.sh SOURCE-DIR BUILD-DIR
set -euo pipefail
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
out=$build/source-archive-test
rm -rf "$out"
mkdir -p "$out/cpack" "$out/clean"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
ok() { echo "ok: $*"; }

(cd "$build" && cpack --config CPackSourceConfig.cmake -B "$out/cpack") >"$out/cpack.log" 2>&1 ||
  fail "cpack of the sources failed: $(tail -5 "$out/cpack.log")"
archives=("$out"/cpack/*.tar.gz)
[ ${#archives[@]} -eq 1 ] && [ -f "${archives[0]}" ] || fail "no single source archive: ${archives[*]}"
archive=${archives[0]}
top=$(basename "$archive" .tar.gz)
ok "made $(basename "$archive")"

# Every file of the archive below one folder named like the archive.
tar -tzf "$archive" | sed -n '/\/$/!p' | sort >"$out/listed.txt"
outside=$(grep -v "^$top/" "$out/listed.txt" || true)
[ -z "$outside" ] || fail "files outside $top/: $outside"
sed "s|^$top/||" "$out/listed.txt" >"$out/files.txt"
built=$(grep -E '^(build[^/]*|Testing)/|(^|/)node_modules/|(^|/)\.git(/|$)|(^|/)CMakeCache\.txt$' \
  "$out/files.txt" || true)
[ -z "$built" ] || fail "the archive holds what a build or git made: $(head -5 <<<"$built")"
# Where the sources are a git checkout, each file git tracks must be there.
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  missing=$(git -C "$source" ls-files | sort | comm -23 - "$out/files.txt")
  [ -z "$missing" ] || fail "the archive lacks files of the tree: $(head -10 <<<"$missing")"
  ok "the archive holds all $(git -C "$source" ls-files | wc -l) files git tracks, and nothing built"
else
  ok "the archive holds $(wc -l <"$out/files.txt") files and nothing built (not a git checkout)"
fi

# The date every file of it carries, kept for a build from it: the commit's,
# or the one set explicitly.
kept=$(tar -xzOf "$archive" "$top/packaging/source-date-epoch") ||
  fail "the archive keeps no date in packaging/source-date-epoch"
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  want=$SOURCE_DATE_EPOCH
elif git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  want=$(git -C "$source" log -1 --format=%ct)
else
  want=$(cat "$source/packaging/source-date-epoch")
fi
[ "$kept" = "$want" ] || fail "the archive keeps the date $kept, not $want"
dates=$(TZ=UTC tar --numeric-owner -tvzf "$archive" | awk '{ print $4, $5 }' | sort -u)
[ "$(wc -l <<<"$dates")" -eq 1 ] && [ "$dates" = "$(TZ=UTC date -d "@$want" '+%Y-%m-%d %H:%M')" ] ||
  fail "the archive's files do not all carry the date $want: $dates"
ok "every file of the archive carries the date it keeps, $want ($(TZ=UTC date -d "@$want"))"

# A date set explicitly wins over the commit's.
(cd "$build" && SOURCE_DATE_EPOCH=1234567890 cpack --config CPackSourceConfig.cmake \
  -B "$out/explicit") >"$out/explicit.log" 2>&1 ||
  fail "cpack of the sources with SOURCE_DATE_EPOCH set failed: $(tail -5 "$out/explicit.log")"
explicit=$out/explicit/$(basename "$archive")
[ "$(tar -xzOf "$explicit" "$top/packaging/source-date-epoch")" = 1234567890 ] &&
  [ "$(TZ=UTC tar --numeric-owner -tvzf "$explicit" | awk '{ print $4, $5 }' | sort -u)" = \
    "2009-02-13 23:31" ] || fail "SOURCE_DATE_EPOCH=1234567890 is not the date of every file packed"
ok "with SOURCE_DATE_EPOCH set, every file carries that date instead"

# The README's commands, line by line as they stand there, in an empty folder
# that holds only the archive, with nothing of this build in the environment.
# Warnings are errors there, as in every build the tests make: this release
# build with GCC is the one tools/test-all.sh counts on.
commands=$(awk '
  /^### From the source archive/ { section = 1; next }
  section && /^#/ { exit }
  section && /^    / { block = 1; sub(/^    /, ""); print; next }
  section && block && !/^    / { exit }
' "$source/README.md")
[ -n "$commands" ] || fail "README.md has no commands under '### From the source archive'"
grep -qF "$(basename "$archive")" <<<"$commands" ||
  fail "the README's commands do not unpack $(basename "$archive"):
$commands"
cp "$archive" "$out/clean/"
printf '%s\n' "$commands" >"$out/commands.sh"
(cd "$out/clean" && env -u CMAKE_BUILD_PARALLEL_LEVEL -u CTEST_PARALLEL_LEVEL \
  CFLAGS=-Werror CXXFLAGS=-Werror bash -euo pipefail "$out/commands.sh") >"$out/clean.log" 2>&1 ||
  fail "the README's commands failed in a clean folder (see $out/clean.log): $(tail -15 "$out/clean.log")"
grep -q '100% tests passed' "$out/clean.log" || fail "the unit tests did not all pass: $(tail -5 "$out/clean.log")"
ok "unpacked in a clean folder, the README's commands build it and pass the unit tests: $(grep 'tests passed' "$out/clean.log")"

# The archive made again from the unpacked tree, with no date in the
# environment, is the same archive to the byte: the date it keeps is the one
# its files carry.
(cd "$out/clean/$top/build" && env -u SOURCE_DATE_EPOCH cpack --config CPackSourceConfig.cmake \
  -B "$out/again") >"$out/again.log" 2>&1 || fail "cpack in the unpacked tree failed: $(tail -5 "$out/again.log")"
cmp "$archive" "$out/again/$(basename "$archive")" ||
  fail "the archive made again from the unpacked tree differs from the archive"
ok "made again from the unpacked tree, the archive is the same to the byte"
