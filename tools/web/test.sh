#!/usr/bin/env bash
# The browser page's test: every puzzle played in Debian's chromium, then the main menu opened in
# firefox-esr. Needs what ./dev web installs (the host's Qt to build the test's plan, chromium,
# python3-websocket, python3-pil, firefox-esr).
#
# usage: tools/web/test.sh [PAGE_DIR [SHOTS_DIR]]   (PAGE_DIR: packages/web)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
page=$(realpath "${1:-$repo/packages/web}")
shots=${2:-}
build=${WEB_PLAN_BUILD_DIR:-$repo/build-web-plan}

cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target emkostnik_browser_plan --parallel "$(nproc)" >/dev/null
"$build/tools/web/emkostnik_browser_plan" >"$build/browser-plan.json"

"$repo/tools/web/browser_test.py" "$page" "$build/browser-plan.json" ${shots:+"$shots"}
"$repo/tools/web/firefox_shot.py" "$page" "$build/firefox-main-menu.png"
