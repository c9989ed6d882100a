#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The page's first load and second visit in headless Chromium with DevTools'
# throttling, beside a blank page (bench/page-load.mjs). Builds nothing: give
# the folder the page was built in. Usage:
#   bench/page-load.sh [--busybox] WEB_BUILD_DIR [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
server=()
if [[ ${1:-} == --busybox ]]; then
  server=(--busybox)
  shift
fi
[[ $# -ge 1 ]] || { echo "usage: $0 [--busybox] WEB_BUILD_DIR [RUNS]" >&2; exit 2; }
[[ -d $here/../tests/web/node_modules/playwright-core ]] ||
  (cd "$here/../tests/web" && npm ci --no-audit --no-fund --loglevel=error)
exec node "$here/page-load.mjs" "${server[@]}" "$1/web" "${2:-3}"
