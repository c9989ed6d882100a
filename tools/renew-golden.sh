#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Renews the golden pictures of tests/golden, which the unit tests compare the
# title screen and the office with the flower pot with, pixel for pixel. Run
# it only when a change of those screens is meant, look at the pictures and
# commit them; the tests never renew them by themselves.
# Usage: tools/renew-golden.sh [BUILD-DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
cmake --build "$build" --target golden_screen_tests >/dev/null
ORVOKKI_RENEW_GOLDEN="$here/tests/golden" "$build/tests/golden_screen_tests" |
  grep '^renewed ' || { echo "$0: nothing was renewed" >&2; exit 1; }
