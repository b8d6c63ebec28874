# Sourced by each job of ./dev package: the folders they share, this machine's release, the
# version, and the sources as a packager gets them. A job runs in the project's top folder.
# Globals: CODENAME and NUMBER of this release, VERSION (the shipped one) and NEWER_VERSION,
# which the upgrade checks install over it, OUTPUT (the packages) and SOURCES; in a job on the
# clean roots of one release, RELEASE and RELEASE_NUMBER (release_job).
# shellcheck shell=bash
# The jobs that source this read its settings: none is unused.
# shellcheck disable=SC2034

# shellcheck source=tools/package/lib/roots.sh
. "$(dirname "${BASH_SOURCE[0]}")/roots.sh"
cd "$EMK_REPO" || exit 1

PACKAGE_BUILD_DIR=${PACKAGE_BUILD_DIR:-build-package}
PACKAGE_DIR=${PACKAGE_DIR:-packages}
OUTPUT=$(realpath -m -- "$PACKAGE_DIR")
SOURCES=$(realpath -m -- "$PACKAGE_BUILD_DIR/sources")
# The Debian releases whose .deb ./dev package makes, as codename:number: each is built against
# the libraries it will meet, this release's here, another's in a clean root of that release.
DEBIAN_RELEASES=(bookworm:12 trixie:13)
# The .deb is built as Debian builds it, from debian/; its Build-Depends come on top.
DEB_PACKAGING_PACKAGES=(build-essential dpkg-dev debhelper fakeroot lintian)
RPM_PACKAGING_PACKAGES=(rpm file rpmlint)
# The shipped sources always say VERSION; the newer one exists only in the upgrade checks' copies.
NEWER_SUFFIX=.1

# The number of Debian release $1 among DEBIAN_RELEASES.
release_number() {
    local release
    for release in "${DEBIAN_RELEASES[@]}"; do
        if [ "${release%%:*}" = "$1" ]; then
            echo "${release#*:}"
            return
        fi
    done
    echo "dev: ./dev package knows Debian ${DEBIAN_RELEASES[*]}, not $1" >&2
    exit 2
}

# This machine's Debian release, which must be one of DEBIAN_RELEASES, and the version that
# debian/changelog says (read with dpkg-dev's tool, installed first where it is missing).
package_release() {
    local id
    read -r id CODENAME NUMBER < <(os_release)
    if [ "$id" != debian ] || [[ " ${DEBIAN_RELEASES[*]} " != *" $CODENAME:$NUMBER "* ]]; then
        echo "dev: ./dev package runs on Debian ${DEBIAN_RELEASES[*]}; elsewhere" \
            "dpkg-buildpackage builds debian/ for the system it runs on" >&2
        exit 1
    fi
    ensure_packages dpkg-dev
    VERSION=$(dpkg-parsechangelog -S Version)
    NEWER_VERSION=$VERSION$NEWER_SUFFIX
}

# The start of a job on clean roots of the Debian release whose codename is the job's one argument:
# package_release, RELEASE (that codename) and RELEASE_NUMBER (its number), the sources, and the
# roots' mounts taken down whenever the job ends.
release_job() {
    if [ $# -ne 1 ]; then
        echo "usage: tools/package/${0##*/} CODENAME" >&2
        exit 2
    fi
    package_release
    RELEASE=$1
    RELEASE_NUMBER=$(release_number "$RELEASE")
    ensure_sources
    unmount_roots_at_exit
}

# The tools of a .deb's build and debian/control's Build-Depends.
ensure_deb_build_packages() {
    ensure_packages "${DEB_PACKAGING_PACKAGES[@]}"
    if ! dpkg-checkbuilddeps >/dev/null 2>&1; then
        echo "dev: installing the Build-Depends of debian/control"
        as_root apt-get update
        as_root env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y --no-install-recommends \
            ./ </dev/null
    fi
}

# The sources as a packager gets them, into SOURCES: what git tracks or would (outside git, all
# but what ./dev makes).
make_sources() {
    remove_folder "$SOURCES"
    mkdir -p "$SOURCES"
    sources_tar | tar -xf - -C "$SOURCES"
}

# SOURCES as an earlier job left them (tools/package/sources.sh takes them afresh), made now
# where there are none.
ensure_sources() {
    [ -f "$SOURCES/debian/changelog" ] || make_sources
}

# Puts an entry for version $1 saying $2 on top of ./debian/changelog, dated now but never
# before the entry it follows (every .deb of one version would otherwise carry the same number).
changelog_entry() {
    local maintainer previous now
    maintainer=$(dpkg-parsechangelog -S Maintainer)
    previous=$(dpkg-parsechangelog -S Timestamp)
    now=$(date +%s)
    [ "$now" -gt "$previous" ] || now=$((previous + 1))
    {
        printf 'emkostnik (%s) %s; urgency=medium\n\n  * %s\n\n' "$1" "$CODENAME" "$2"
        printf ' -- %s  %s\n\n' "$maintainer" "$(LC_ALL=C date -u -R -d "@$now")"
        cat debian/changelog
    } >debian/changelog.new
    mv debian/changelog.new debian/changelog
}

# The changelog of SOURCES in ./debian, with an entry on top that says this release, as Debian's
# rebuilds for a release have; with $1, first an entry for the newer upstream version $1.
release_changelog() {
    cp "$SOURCES/debian/changelog" debian/changelog
    if [ -n "${1:-}" ]; then
        changelog_entry "$1" "A newer version, made only to try the upgrade to it."
    fi
    changelog_entry "$(dpkg-parsechangelog -S Version)~deb$NUMBER" "Built for Debian $NUMBER."
}

# A copy of SOURCES in $1/emkostnik with this release's changelog.
release_copy() {
    remove_folder "$1/emkostnik"
    mkdir -p "$1"
    cp -a "$SOURCES" "$1/emkostnik"
    (cd "$1/emkostnik" && release_changelog "")
}

# Stops the job when one of the files it checks is not there, and names the job that makes it.
need_file() {
    if [ ! -f "$1" ]; then
        echo "dev: no $1; tools/package/$2 makes it" >&2
        exit 1
    fi
}
