#!/usr/bin/env bash
# Every other Debian release's .deb and its newer version, each built in a clean root of that
# release by ./dev package --this-release.
#
# usage: tools/package/other-releases.sh   (writes into PACKAGE_DIR and its upgrade/)
set -euo pipefail
# shellcheck source=tools/package/lib/release.sh
. "$(dirname "$0")/lib/release.sh"
package_release
ensure_sources
unmount_roots_at_exit
mkdir -p "$OUTPUT/upgrade"

for release in "${DEBIAN_RELEASES[@]}"; do
    other=${release%%:*}
    [ "$other" = "$CODENAME" ] && continue
    fresh_root "$other" buildd "$other-build"
    into_root build "$SOURCES"
    in_root env "EMK_AUTHOR_EMAIL=${EMK_AUTHOR_EMAIL:-}" "EMK_AUTHOR_WEB=${EMK_AUTHOR_WEB:-}" \
        /build/sources/dev package --this-release
    for deb in "$ROOT"/build/sources/packages/emkostnik_*.deb \
        "$ROOT"/build/sources/packages/upgrade/emkostnik_*.deb; do
        as_root cat "$deb" >"$OUTPUT/${deb#"$ROOT"/build/sources/packages/}"
    done
    remove_root
done
