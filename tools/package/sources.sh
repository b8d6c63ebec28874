#!/usr/bin/env bash
# The first job of ./dev package: empties the packages' folder and the packaging build's, and
# takes the sources afresh as a packager gets them.
#
# usage: tools/package/sources.sh
set -euo pipefail
# shellcheck source=tools/package/lib/release.sh
. "$(dirname "$0")/lib/release.sh"
package_release
remove_folder "$PACKAGE_DIR" "$PACKAGE_BUILD_DIR"
mkdir -p "$OUTPUT/upgrade"
make_sources
