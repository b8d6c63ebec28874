#!/usr/bin/env bash
# The .rpm, then the newer over it with rpm -U, then erased, in an empty root with its own
# database: the folders the package does not own stand there before, as the system's packages
# would have them. rpm cannot see Debian's packages, so it installs without its dependencies.
#
# usage: tools/package/rpm-upgrade.sh   (after tools/package/rpm.sh)
set -euo pipefail
# shellcheck source=tools/package/lib/release.sh
. "$(dirname "$0")/lib/release.sh"
package_release
ensure_packages rpm
older=$OUTPUT/emkostnik-$VERSION-1.x86_64.rpm
newer=$OUTPUT/upgrade/emkostnik-$NEWER_VERSION-1.x86_64.rpm
need_file "$older" rpm.sh
need_file "$newer" rpm.sh
mkdir -p "$PACKAGE_BUILD_DIR"
root=$(cd "$PACKAGE_BUILD_DIR" && pwd)/rpm-root

echo "dev: rpm -U from $older to $newer"
remove_folder --as-root "$root"
mkdir -p "$root"
rpm -qlp "$older" | while read -r folder; do
    folder=${folder%/*}
    while [ -n "$folder" ] && ! rpm -qlp "$older" | grep -qx "$folder"; do
        mkdir -p "$root$folder"
        folder=${folder%/*}
    done
done
as_root rpm --root "$root" --initdb
(cd "$root" && find . | LC_ALL=C sort) >"$PACKAGE_BUILD_DIR/rpm-before.txt"
as_root rpm --root "$root" -U --nodeps "$older"
as_root rpm --root "$root" -q emkostnik
as_root rpm --root "$root" -U --nodeps "$newer"
as_root rpm --root "$root" -q emkostnik
as_root rpm --root "$root" -V --nodeps emkostnik
as_root rpm --root "$root" -e emkostnik
(cd "$root" && find . | LC_ALL=C sort) >"$PACKAGE_BUILD_DIR/rpm-after.txt"
if ! diff "$PACKAGE_BUILD_DIR/rpm-before.txt" "$PACKAGE_BUILD_DIR/rpm-after.txt"; then
    echo "dev: rpm -e left the root otherwise than it was before the install" >&2
    exit 1
fi
echo "dev: rpm -U from $VERSION to $NEWER_VERSION, then rpm -e: nothing left"
