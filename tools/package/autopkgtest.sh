#!/usr/bin/env bash
# debian/tests run by autopkgtest against the .deb of a Debian release installed into a fresh
# minimal root of it, with the null runner inside.
#
# usage: tools/package/autopkgtest.sh CODENAME   (after the .deb of that release is made)
set -euo pipefail
# shellcheck source=tools/package/lib/release.sh
. "$(dirname "$0")/lib/release.sh"
release_job "$@"
deb=emkostnik_$VERSION~deb${RELEASE_NUMBER}_amd64.deb
need_file "$OUTPUT/$deb" deb.sh

echo "dev: autopkgtest of $deb on Debian $RELEASE_NUMBER"
fresh_root "$RELEASE" minbase "$RELEASE-autopkgtest"
into_root check "$OUTPUT/$deb" "$SOURCES"
in_root apt-get update -q
in_root apt-get install -y -q --no-install-recommends autopkgtest
status=0
in_root autopkgtest --no-built-binaries "/check/$deb" /check/sources/ -- null || status=$?
remove_root
exit "$status"
