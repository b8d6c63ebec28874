# Sourced by ./dev and the tools' scripts: running as root, installing Debian packages, removing
# a folder whose path someone could have set to anything. Needs bash; sets nothing but functions
# and the few names below.
# shellcheck shell=bash

# The project's top folder, whichever script sourced this.
EMK_REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)

# Liberation Sans 2, which the program draws in, stands in package lists as this word:
# ensure_packages takes the first of debian/control's alternatives for it that is installed, else
# the first that apt can install here.
LIBERATION=liberation-sans-2

# This machine's system as three words: its ID, its release's codename and number (debian
# bookworm 12), each "-" where /etc/os-release does not say.
os_release() {
    # shellcheck disable=SC1091 # the machine's, not the project's
    (. /etc/os-release && echo "${ID:--} ${VERSION_CODENAME:--} ${VERSION_ID:--}")
}

# Runs a command as root: directly, or through sudo.
# Its status is the command's, also in a trap (where a bare return would give the status from
# before the trap).
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "dev: not root and no sudo; run this as root: $*" >&2
        exit 1
    fi
}

# Prints each of the named packages that is not installed.
missing_packages() {
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$' ||
            echo "$pkg"
    done
}

# Prints the value of field $1 of the first paragraph of debian/control that has one, its
# continuation lines joined and the comment lines left out, as dpkg reads it.
control_field() {
    awk -v field="$1" '
        /^#/ { next }
        /^[ \t]*$/ { if (found) exit; next }
        /^[ \t]/ { if (inside) value = value " " $0; next }
        {
            inside = tolower(substr($0, 1, length(field) + 1)) == tolower(field) ":"
            if (inside) { found = 1; value = substr($0, length(field) + 2) }
        }
        END { print value }' "$EMK_REPO/debian/control"
}

# Prints the relation of debian/control's Build-Depends that names Liberation Sans 2's packages
# (its alternatives as written, less any architecture or build profile restriction).
liberation_relation() {
    local relation
    local IFS=,
    for relation in $(control_field Build-Depends); do
        relation=$(sed -E 's/\[[^]]*\]//g; s/<[^>]*>//g; s/[[:space:]]+/ /g; s/^ //; s/ $//' \
            <<<"$relation")
        if [[ "$relation" =~ (^|\|)\ ?fonts-liberation ]]; then
            echo "$relation"
            return
        fi
    done
}

# The package that brings Liberation Sans 2 here: of debian/control's alternatives, the first
# installed in a version the relation allows, else the first apt has such a candidate of.
liberation_package() {
    local relation alternatives alternative name operator version candidate field
    relation=$(liberation_relation)
    if [ -z "$relation" ]; then
        echo "dev: debian/control's Build-Depends name no package of Liberation Sans 2" >&2
        exit 1
    fi
    IFS='|' read -ra alternatives <<<"$relation"
    for field in installed candidate updated; do
        # A machine whose apt has not read its sources yet knows no candidate.
        if [ "$field" = updated ]; then as_root apt-get update >&2; fi
        for alternative in "${alternatives[@]}"; do
            read -r name operator version <<<"${alternative//[()]/ }"
            if [ "$field" = installed ]; then
                candidate=$(dpkg-query -W -f='${Status} ${Version}\n' "$name" 2>/dev/null |
                    sed -n 's/^install ok installed //p')
            else
                candidate=$(apt-cache policy "$name" 2>/dev/null | sed -n 's/^ *Candidate: //p')
            fi
            if [ -z "$candidate" ] || [ "$candidate" = "(none)" ]; then continue; fi
            if [ -n "$version" ] && ! dpkg --compare-versions "$candidate" "$operator" "$version"
            then
                continue
            fi
            echo "$name"
            return
        done
    done
    echo "dev: no package of Liberation Sans 2 ($relation) among apt's" >&2
    exit 1
}

# Installs those of the named packages that are missing, with apt-get.
ensure_packages() {
    local missing names=() name
    for name in "$@"; do
        if [ "$name" = "$LIBERATION" ]; then name=$(liberation_package) || exit 1; fi
        names+=("$name")
    done
    mapfile -t missing < <(missing_packages "${names[@]}")
    [ ${#missing[@]} -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "dev: apt-get is not available; install these packages by hand: ${missing[*]}" >&2
        exit 1
    fi
    echo "dev: installing ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        "${missing[@]}" </dev/null
}

# Removes each folder named, as root with --as-root first, never crossing into another file
# system. The paths come from settings a user can override (PACKAGE_DIR, EMK_CACHE …): it refuses
# an empty one, the file system's top or a folder right under it, the home folder, the project's
# own and any folder holding one of those, and stops the script.
refuse_removal() {
    echo "dev: refusing to remove '$1' ($2): check the folder it was set to" >&2
    exit 1
}

remove_folder() {
    local runner=() path resolved guarded
    if [ "${1:-}" = --as-root ]; then
        runner=(as_root)
        shift
    fi
    for path in "$@"; do
        resolved=$(realpath -m -- "${path:-/}")
        # A folder right under the top ("/usr", "/home") leaves nothing after its last slash.
        [ -n "${resolved%/*}" ] || refuse_removal "$path" "$resolved"
        for guarded in "${HOME:-/}" "$EMK_REPO"; do
            case "$(realpath -m -- "$guarded")/" in
            "$resolved"/*) refuse_removal "$path" "$resolved" ;;
            esac
        done
        "${runner[@]}" rm -rf --one-file-system -- "$path"
    done
}
