#!/usr/bin/env bash
# Runs ./dev package (or, with --web, ./dev web) as the README says, in a fresh minimal root of
# each Debian release named, with nothing installed first: a user's new machine. Not part of
# ./dev test: each release takes twenty minutes to an hour, by the machine's load.
#
# usage: tools/package/fresh-root-check.sh [--debootstrap] [--web] CODENAME...
# The run inside makes clean roots of its own under that root's ~/.cache. It gets this machine's
# pristine root tarballs and the packages apt fetched, linked into that cache, unless
# --debootstrap, which lets it make them from the mirror as a new machine would.
set -euo pipefail
# shellcheck source=tools/package/lib/release.sh
. "$(dirname "$0")/lib/release.sh"

debootstrap=no
job=package
while [ $# -gt 0 ]; do
    case $1 in
    --debootstrap) debootstrap=yes ;;
    --web) job=web ;;
    *) break ;;
    esac
    shift
done
if [ $# -eq 0 ]; then
    echo "usage: tools/package/fresh-root-check.sh [--debootstrap] [--web] CODENAME..." >&2
    exit 2
fi
for release in "$@"; do release_number "$release" >/dev/null; done
copy=$(mktemp -d)
unmount_roots_at_exit
trap 'unmount_roots; rm -rf "$copy"' EXIT

# The pristine tarballs and the fetched packages of ROOTS_DIR, as hard links into the cache of
# ROOT's root user; nothing of ROOTS_DIR's own working roots.
link_cache() {
    local inner=$ROOT/root/.cache/emkostnik/roots file folder
    as_root mkdir -p "$inner"
    for file in "$ROOTS_DIR"/*.tar.gz; do
        [ -f "$file" ] && as_root ln "$file" "$inner/"
    done
    for folder in "$ROOTS_DIR"/*-archives; do
        [ -d "$folder" ] || continue
        as_root mkdir -p "$inner/${folder##*/}/partial"
        find "$folder" -maxdepth 1 -name '*.deb' -exec ln -t "$inner/${folder##*/}/" {} +
    done
}

failed=()
for release in "$@"; do
    number=$(release_number "$release")
    echo "dev: ./dev $job in a fresh minimal Debian $number root"
    fresh_root "$release" minbase "$release-fresh-$job"
    # The sources as a user's clone has them, where the user keeps them.
    SOURCES=$copy/emkostnik
    make_sources
    into_root work "$SOURCES"
    [ "$debootstrap" = yes ] || link_cache
    started=$(date +%s)
    status=0
    in_root env "EMK_AUTHOR_EMAIL=${EMK_AUTHOR_EMAIL:-}" "EMK_AUTHOR_WEB=${EMK_AUTHOR_WEB:-}" \
        /work/emkostnik/dev "$job" || status=$?
    minutes=$((($(date +%s) - started + 59) / 60))
    if [ "$status" -eq 0 ]; then
        echo "dev: ./dev $job passed in a fresh Debian $number root, in $minutes min"
        remove_root
    else
        echo "dev: ./dev $job failed ($status) in a fresh Debian $number root," \
            "after $minutes min; the root stays in $ROOT" >&2
        unmount_roots
        failed+=("$release")
    fi
done
[ ${#failed[@]} -eq 0 ] || exit 1
