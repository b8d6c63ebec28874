# Sourced by the scripts that work in clean roots of a Debian release: made by debootstrap once
# into ROOTS_DIR (a pristine tarball of each release and variant) and unpacked afresh for each
# job. A script that makes roots calls unmount_roots_at_exit first, so that their mounts come
# down whenever it ends, a step failed or not.
# shellcheck shell=bash

# shellcheck source=tools/package/lib/packages.sh
. "$(dirname "${BASH_SOURCE[0]}")/packages.sh"

ROOT_PACKAGES=(debootstrap mount util-linux tar)
ROOTS_DIR=${EMK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/emkostnik}/roots
MOUNTED_ROOTS=()

# Every mount inside root $1, the deepest first: those fresh_root made and those a run inside
# made for roots of its own. One that will not come down (a process still inside) is detached,
# and the others are still tried.
unmount_root() {
    local top mount_point
    top=$(realpath -m -- "$1")
    while read -r mount_point; do
        if mountpoint -q "$mount_point" 2>/dev/null; then
            as_root umount "$mount_point" || as_root umount -l "$mount_point" ||
                echo "dev: $mount_point is still mounted" >&2
        fi
    done < <(awk -v top="$top/" 'index($5, top) == 1 { print $5 }' /proc/self/mountinfo |
        LC_ALL=C sort -r)
}

unmount_roots() {
    local root
    for root in "${MOUNTED_ROOTS[@]}"; do
        unmount_root "$root"
    done
    MOUNTED_ROOTS=()
}

unmount_roots_at_exit() {
    trap unmount_roots EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

# This machine's Debian release, by its codename.
this_release() {
    local words
    read -ra words < <(os_release)
    echo "${words[1]}"
}

# Each source of this machine's release's packages, with release $1's name.
apt_sources_for() {
    # shellcheck disable=SC2016 # apt-get's own format, not the shell's
    apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' | sort -u |
        awk -v from="$(this_release)" -v to="$1" '
            $2 == from || index($2, from "-") == 1 {
                sub("^" from, to, $2); print "deb " $1 " " $2 " main" }'
}

# PRISTINE: the cached root of release $1 as debootstrap's variant $2 makes it (buildd to build,
# minbase for a user's system at its least), made now if the cache has none.
pristine_root() {
    local mirror new
    PRISTINE=$ROOTS_DIR/$1.tar.gz
    [ "$2" = buildd ] || PRISTINE=$ROOTS_DIR/$1-$2.tar.gz
    [ -f "$PRISTINE" ] && return
    mirror=$(apt_sources_for "$1" | awk -v to="$1" '$3 == to { print $2; exit }')
    if [ -z "$mirror" ]; then
        echo "dev: no Debian mirror among apt's sources for $(this_release)" >&2
        exit 1
    fi
    echo "dev: making a clean Debian $1 root ($2) in $PRISTINE"
    new=$ROOTS_DIR/$1-$2-new
    as_root mkdir -p "$ROOTS_DIR"
    remove_folder --as-root "$new"
    as_root debootstrap --variant="$2" "$1" "$new" "$mirror"
    as_root tar -C "$new" -czf "$PRISTINE.part" .
    as_root mv "$PRISTINE.part" "$PRISTINE"
    remove_folder --as-root "$new"
}

# ROOT: a fresh root named $3 of release $1 and variant $2, with this machine's mirrors for that
# release, /proc, the devices as a slave copy (so that nothing done inside reaches the machine's
# own), and the packages apt fetched in earlier jobs of that release, linked from the cache's
# archives folder into the root's own: apt locks its archives folder, and a folder shared by
# roots in use at once would make one's apt fail.
fresh_root() {
    local archives=$ROOTS_DIR/$1-archives
    if [ $# -ne 3 ] || [ -z "$3" ]; then
        echo "dev: fresh_root RELEASE VARIANT NAME" >&2
        exit 2
    fi
    ensure_packages "${ROOT_PACKAGES[@]}"
    pristine_root "$1" "$2"
    ROOT=$ROOTS_DIR/$3
    ROOT_RELEASE=$1
    as_root mkdir -p "$archives"
    # A run that was killed may have left the root's mounts in place.
    unmount_root "$ROOT"
    remove_folder --as-root "$ROOT"
    as_root mkdir -p "$ROOT"
    as_root tar -C "$ROOT" -xzf "$PRISTINE"
    apt_sources_for "$1" | as_root tee "$ROOT/etc/apt/sources.list" >/dev/null
    as_root cp /etc/resolv.conf "$ROOT/etc/resolv.conf"
    MOUNTED_ROOTS+=("$ROOT")
    as_root mount -t proc proc "$ROOT/proc"
    as_root mount --rbind /dev "$ROOT/dev"
    as_root mount --make-rslave "$ROOT/dev"
    as_root find "$archives" -maxdepth 1 -name '*.deb' \
        -exec cp -n -l -t "$ROOT/var/cache/apt/archives/" {} +
}

# The packages apt fetched into ROOT, linked into the cache's archives folder of its release
# for later roots, beside those it has.
keep_fetched_packages() {
    as_root find "$ROOT/var/cache/apt/archives" -maxdepth 1 -name '*.deb' \
        -exec cp -n -l -t "$ROOTS_DIR/$ROOT_RELEASE-archives/" {} +
}

remove_root() {
    unmount_root "$ROOT"
    keep_fetched_packages
    remove_folder --as-root "$ROOT"
}

# Runs a command in ROOT with a clean environment, but for OMP_NUM_THREADS: the cores a shared
# machine spares for the builds (nproc honours it) are as many inside.
in_root() {
    as_root env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive ${OMP_NUM_THREADS:+"OMP_NUM_THREADS=$OMP_NUM_THREADS"} \
        chroot "$ROOT" "$@" </dev/null
}

# The project's sources as a user's copy has them, as a tar stream on stdout: what git tracks or
# would; without git (a downloaded tarball, or git not installed), all but what ./dev makes.
sources_tar() {
    if command -v git >/dev/null 2>&1 && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard | tar --null --ignore-failed-read -T - -cf -
    else
        tar --exclude=./.git --exclude="./${PACKAGE_DIR:-packages}" \
            --exclude="./${PACKAGE_BUILD_DIR:-build-package}" --exclude='./build*' -cf - .
    fi
}

# Copies files into folder $1 of ROOT.
into_root() {
    local folder=$1
    shift
    as_root mkdir -p "$ROOT/$folder"
    as_root cp -a "$@" "$ROOT/$folder/"
}
