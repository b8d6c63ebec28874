#!/usr/bin/env bash
# debian/tests run by autopkgtest against the .deb of a Debian release installed into a fresh
# minimal root of it, with the null runner inside.
#
# usage: tools/package/autopkgtest.sh CODENAME   (after the .deb of that release is made)
set -euo pipefail
# shellcheck source=tools/package/lib/release.sh
. "$(dirname "$0")/lib/release.sh"
[ $# -eq 1 ] || { echo "usage: tools/package/autopkgtest.sh CODENAME" >&2; exit 2; }
package_release
release=$1
number=$(release_number "$release")
deb=emkostnik_$VERSION~deb${number}_amd64.deb
need_file "$OUTPUT/$deb" deb.sh
ensure_sources
unmount_roots_at_exit

echo "dev: autopkgtest of $deb on Debian $number"
fresh_root "$release" minbase "$release-autopkgtest"
into_root check "$OUTPUT/$deb" "$SOURCES"
in_root apt-get update -q
in_root apt-get install -y -q --no-install-recommends autopkgtest
status=0
in_root autopkgtest --no-built-binaries "/check/$deb" /check/sources/ -- null || status=$?
remove_root
exit "$status"
