#!/usr/bin/env bash
# ./dev package: the .deb of each Debian release (emkostnik_VERSION~debN_amd64.deb), the .rpm and
# their newer versions, checked: lintian, rpmlint, the upgrades, autopkgtest. Each step is a job
# of this folder that runs on its own too, in this order.
#
# usage: tools/package/package.sh [--this-release | --check-reproducible]
# With --this-release, this release's .deb alone and its newer version: what each clean root of
# another release runs. With --check-reproducible, only the check that two builds of this
# release's .deb are the same.
set -euo pipefail
jobs=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/package/lib/release.sh
. "$jobs/lib/release.sh"

mode=all
case "${1:-}" in
--this-release | --check-reproducible)
    mode=${1#--}
    shift
    ;;
esac
if [ $# -ne 0 ]; then
    echo "usage: ./dev package [--this-release | --check-reproducible]" >&2
    exit 2
fi

"$jobs/sources.sh"
if [ "$mode" = check-reproducible ]; then
    exec "$jobs/reproducible.sh"
fi
"$jobs/deb.sh"
[ "$mode" = this-release ] && exit 0

"$jobs/rpm.sh"
"$jobs/other-releases.sh"
"$jobs/rpm-upgrade.sh"
for release in "${DEBIAN_RELEASES[@]}"; do
    "$jobs/deb-upgrade.sh" "${release%%:*}"
    "$jobs/autopkgtest.sh" "${release%%:*}"
done
echo "dev: packages in $OUTPUT:"
ls "$OUTPUT"/*.deb "$OUTPUT"/*.rpm "$OUTPUT"/upgrade/*
