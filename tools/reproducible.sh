#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds what players get twice and wants the same bytes: the Debian package,
# the source archive, the Windows ZIP and the browser page, each from a clone
# of this checkout's commit of its own, in folders of different names and
# depths, under a different umask (022 and 002), time zone and language, with
# no SOURCE_DATE_EPOCH set (the date comes from the commit). The page is a
# folder: its files are compared one by one, with their modes. A difference
# is named, and explained by diffoscope (Debian's diffoscope-minimal) when it
# is installed; everything is kept in the work folder.
#
# It builds everything four times over, some minutes of every core, so it is
# no part of tools/test-all.sh: run it before a release, and after a change
# of the build or the packaging.
# Usage: tools/reproducible.sh [WORK-DIR]   (default: build-reproducible here;
#        JOBS=N builds with N jobs, default all cores)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(realpath -m -- "${1:-$here/build-reproducible}")
jobs=${JOBS:-$(nproc)}
# The two builders: a folder, a umask, a time zone and a language each.
first_dir=$work/one/orvokki
second_dir=$work/second-builder/somewhere/much/deeper/orvokki-source
first_env=(TZ=UTC LANG=C.UTF-8 LC_ALL=)
second_lang=POSIX
if locale -a 2>/dev/null | grep -qix 'fi_FI.utf8'; then second_lang=fi_FI.UTF-8; fi
second_env=(TZ=Pacific/Chatham LANG=$second_lang LC_ALL=)

# Usage: reproducible.sh --build BUNDLE SOURCE-DIR OUT-DIR (run by the script
# itself in the builder's umask and environment): clones the commit from the
# bundle into SOURCE-DIR and builds every artefact there as the README says,
# then copies them into OUT-DIR.
if [ "${1:-}" = --build ]; then
  bundle=$2 source=$3 out=$4
  mkdir -p "$out"
  git clone --quiet "$bundle" "$source"
  cd "$source"
  echo "-- $source: umask $(umask), TZ=$TZ, LANG=$LANG, commit $(git rev-parse HEAD)"

  cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DORVOKKI_TESTS=OFF -DORVOKKI_BENCH=OFF
  cmake --build build-release -j"$jobs"
  (cd build-release && cpack -G DEB && cpack --config CPackSourceConfig.cmake)
  cp build-release/orvokki_*.deb build-release/orvokki-*.tar.gz "$out/"

  cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=tools/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DORVOKKI_WERROR=ON
  cmake --build build-windows -j"$jobs"
  (cd build-windows && cpack -G ZIP)
  cp build-windows/orvokki-*-windows-x86_64.zip "$out/"

  emcmake cmake -S . -B build-web
  cmake --build build-web -j"$jobs"
  cp -a build-web/web "$out/page"
  exit 0
fi

commit=$(git -C "$here" rev-parse HEAD)
if [ -n "$(git -C "$here" status --porcelain --untracked-files=no)" ]; then
  echo "NOTE: the checkout has changes that are not committed; the builds are of $commit without them"
fi
rm -rf "$work"
mkdir -p "$work"
# The commit as it is now, for both builders, however the checkout moves on.
git -C "$here" bundle create "$work/source.bundle" HEAD 2>/dev/null

# Usage: build_as NAME SOURCE-DIR UMASK ENV...
build_as() {
  local name=$1 source=$2 mask=$3
  shift 3
  local start=$SECONDS
  # Every compile is made afresh (no ccache), so that the compiler's own
  # output is what is compared.
  (umask "$mask" && env -u SOURCE_DATE_EPOCH -u CMAKE_BUILD_PARALLEL_LEVEL \
    -u CMAKE_C_COMPILER_LAUNCHER -u CMAKE_CXX_COMPILER_LAUNCHER CCACHE_DISABLE=1 "$@" JOBS="$jobs" \
    bash "$here/tools/reproducible.sh" --build "$work/source.bundle" "$source" "$work/$name") \
    >"$work/$name.log" 2>&1 || {
    tail -30 "$work/$name.log" >&2
    echo "FAIL: the build in $source failed (see $work/$name.log)" >&2
    exit 1
  }
  echo "built in $source (umask $mask, $*): $((SECONDS - start)) s"
}

build_as first "$first_dir" 022 "${first_env[@]}"
build_as second "$second_dir" 002 "${second_env[@]}"

# Every artefact, and the page's files one by one.
differ=()
# The page's folder is what a web server serves, modes and all; of the other
# artefacts, only the bytes are theirs.
listing() {
  (cd "$1" && find . -mindepth 1 -printf '%P %M\n' | LC_ALL=C sort |
    sed -E '/^page( |\/)/!s/ [^ ]*$/ -/')
}
listing "$work/first" >"$work/first.list"
listing "$work/second" >"$work/second.list"
if ! diff -u "$work/first.list" "$work/second.list" >"$work/listing.diff"; then
  echo "FAIL: the two builds made different files or modes:" >&2
  cat "$work/listing.diff" >&2
  differ+=(listing)
fi
while read -r name mode; do
  [ "${mode:0:1}" = - ] || continue
  [ -f "$work/second/$name" ] || continue
  if cmp -s "$work/first/$name" "$work/second/$name"; then
    echo "same: $name ($(stat -c %s "$work/first/$name") bytes, $(sha256sum <"$work/first/$name" | cut -c1-16))"
  else
    echo "DIFFERENT: $name" >&2
    differ+=("$name")
    if command -v diffoscope >/dev/null; then
      report=$work/diffoscope-$(tr / _ <<<"$name").txt
      diffoscope --text "$report" "$work/first/$name" "$work/second/$name" >/dev/null 2>&1 || true
      head -60 "$report" >&2
      echo "(diffoscope's whole report: $report)" >&2
    fi
  fi
done <"$work/first.list"

if [ ${#differ[@]} -gt 0 ]; then
  echo "FAIL: the builds of $commit differ: ${differ[*]}" >&2
  exit 1
fi
echo "ok: both builds of $commit gave the same bytes and modes:" \
  "$(cd "$work/first" && ls -d ./*.deb ./*.tar.gz ./*.zip page | tr '\n' ' ')"
