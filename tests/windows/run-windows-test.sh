#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the Windows programs and their ZIP with the MinGW-w64 cross compiler
# (with --build; in a build folder of its own, so the test always plays the
# sources it is run for), or runs windows-test.sh under Wine on a private X
# server. The build is a test of its own (windows_build), which the Wine test
# needs first, so that it is timed and made once.
# Usage: run-windows-test.sh --build SOURCE-DIR CROSS-BUILD-DIR
#        run-windows-test.sh SOURCE-DIR LINUX-BUILD-DIR CROSS-BUILD-DIR OUTPUT-DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != --build ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$here/windows-test.sh" "$3" "$2" "$4"
fi
source=$2
cross=$3

if [ ! -f "$cross/CMakeCache.txt" ]; then
  cmake -S "$source" -B "$cross" -DCMAKE_TOOLCHAIN_FILE="$source/tools/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DORVOKKI_WERROR=ON >"$cross.configure.log" 2>&1 ||
    { cat "$cross.configure.log" >&2; exit 1; }
fi
cmake --build "$cross" -j"$(nproc)" >"$cross.build.log" 2>&1 || { tail -40 "$cross.build.log" >&2; exit 1; }
(cd "$cross" && cpack -G ZIP) >"$cross.cpack.log" 2>&1 || { tail -20 "$cross.cpack.log" >&2; exit 1; }
