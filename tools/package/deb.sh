#!/usr/bin/env bash
# This release's .deb, with its tests, from debian/ as Debian builds it; lintian on it; and the
# newer .deb that the upgrade checks install over it. What each clean root of another release runs.
#
# usage: tools/package/deb.sh   (writes emkostnik_VERSION~debN_amd64.deb and upgrade/ into
# PACKAGE_DIR)
set -euo pipefail
# shellcheck source=tools/package/lib/release.sh
. "$(dirname "$0")/lib/release.sh"
package_release
ensure_deb_build_packages
ensure_sources
build=$PACKAGE_BUILD_DIR/deb-$CODENAME
mkdir -p "$OUTPUT/upgrade"

release_copy "$build"
(cd "$build/emkostnik" && dpkg-buildpackage -us -uc -J"$(nproc)")
cp "$build/emkostnik_$VERSION~deb${NUMBER}_amd64.deb" "$OUTPUT/"

# lintian, this release's, on the .deb and its source: errors and warnings fail the run; the
# remarks that remain are printed for the record.
lintian --info --display-info --pedantic --fail-on error,warning \
    "$build/emkostnik_$VERSION~deb${NUMBER}_amd64.changes"

# The newer .deb: the same build's binaries (no clean, no tests again) under the newer
# version's changelog.
(
    cd "$build/emkostnik"
    release_changelog "$NEWER_VERSION"
    dpkg-buildpackage -us -uc -b -nc -J"$(nproc)"
)
cp "$build/emkostnik_$NEWER_VERSION~deb${NUMBER}_amd64.deb" "$OUTPUT/upgrade/"
