#!/usr/bin/env bash
# On a fresh minimal root of a Debian release: its .deb installed with apt, the newer one over
# it, the newer played, then purged; the root must then hold what it held before.
#
# usage: tools/package/deb-upgrade.sh CODENAME   (after the .deb of that release is made)
set -euo pipefail
# shellcheck source=tools/package/lib/release.sh
. "$(dirname "$0")/lib/release.sh"
release_job "$@"
older=emkostnik_$VERSION~deb${RELEASE_NUMBER}_amd64.deb
newer=emkostnik_$NEWER_VERSION~deb${RELEASE_NUMBER}_amd64.deb
need_file "$OUTPUT/$older" deb.sh
need_file "$OUTPUT/upgrade/$newer" deb.sh

# The test's own needs, from debian/tests/control, without the package itself.
test_depends() {
    sed -n 's/^Depends: *//p' "$SOURCES/debian/tests/control" | sed 's/@, *//; s/, *@//'
}

# Every file and folder of ROOT but what changes with any use of apt or a program: what
# was left of a package shows here.
root_listing() {
    in_root find / -xdev \( -path /proc -o -path /dev -o -path /sys -o -path /run -o -path /tmp \
        -o -path /check -o -path /var/cache/apt -o -path /var/log -o -path /var/lib/apt/lists \) -prune \
        -o -print | LC_ALL=C sort
}

echo "dev: upgrade on Debian $RELEASE_NUMBER: $older, then $newer"
fresh_root "$RELEASE" minbase "$RELEASE-upgrade"
into_root check "$OUTPUT/$older" "$OUTPUT/upgrade/$newer" "$SOURCES/debian/tests/play-a-puzzle"
in_root apt-get update -q
# What the package needs and the test uses come first, so that the listings differ only by
# what the package itself brings or leaves.
in_root apt-get satisfy -y -q --no-install-recommends \
    "$(dpkg-deb -f "$OUTPUT/$older" Depends), $(test_depends)"
root_listing >"$PACKAGE_BUILD_DIR/$RELEASE-before.txt"
in_root apt-get install -y -q --no-install-recommends "/check/$older"
in_root dpkg-query -W emkostnik
in_root apt-get install -y -q --no-install-recommends "/check/$newer"
in_root dpkg-query -W emkostnik
in_root /check/play-a-puzzle
in_root apt-get purge -y -q emkostnik
root_listing >"$PACKAGE_BUILD_DIR/$RELEASE-after.txt"
remove_root
if ! diff "$PACKAGE_BUILD_DIR/$RELEASE-before.txt" "$PACKAGE_BUILD_DIR/$RELEASE-after.txt"; then
    echo "dev: the purge left the root otherwise than it was before the install" >&2
    exit 1
fi
echo "dev: upgrade on Debian $RELEASE_NUMBER: installed, upgraded, played, purged; nothing left"
