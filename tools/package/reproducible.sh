#!/usr/bin/env bash
# This release's .deb built twice by reprotest, the second time at another path, time, umask,
# locale and time zone (it says which it varied): diffoscope's account of any difference fails
# the run.
#
# usage: tools/package/reproducible.sh
set -euo pipefail
# shellcheck source=tools/package/lib/release.sh
. "$(dirname "$0")/lib/release.sh"
package_release
ensure_deb_build_packages
# reprotest's variations: the time through faketime, the locales from locales-all.
ensure_packages reprotest diffoscope-minimal faketime locales-all
ensure_sources
build=$PACKAGE_BUILD_DIR/reproducible
release_copy "$build"
cd "$build/emkostnik"
reprotest --verbosity 1 --variations=-all,+build_path,+time,+umask,+locales,+timezone \
    --auto-preset-expr \
    '_.str_replace.build_command("dpkg-buildpackage", "DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -Pnocheck")' \
    --diffoscope-arg=--max-text-report-size=200000 . -- null
