#!/usr/bin/env bash
# Builds Qt's base module for 64-bit Windows from Debian's qt6-base source, once, into a cache folder.
#
# usage: tools/windows/build-qt.sh   (prints the Qt prefix on its last line)
# The source is the same version as the host qt6-base-dev, whose moc, rcc and uic the cross build
# uses. A cached Qt is reused while its recorded version and configure line match this script's.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=tools/package/lib/packages.sh
. "$repo/tools/package/lib/packages.sh"

cache=${EMK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/emkostnik}
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
prefix=$cache/qt6-mingw-$version
srcroot=$cache/src/qt6-base-$version
stamp=$prefix/emkostnik-qt-build.txt

# Only what Ёмкостник needs: Core, Gui, Widgets (and Test, which the project's CMake asks for),
# PNG and JPEG, the Windows platform plugin and styles. Every third-party library is Qt's own copy.
configure_args=(
    -prefix "$prefix"
    -xplatform win32-g++
    -qt-host-path /usr
    -release -opensource -confirm-license
    -nomake examples -nomake tests
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-freetype -qt-harfbuzz
    -no-opengl -no-feature-dynamicgl -no-feature-vulkan -no-feature-direct2d
    # Its font database is built only with Direct2D, yet the Windows plugin links it whenever this
    # is on; it is opt-in at run time, so nothing is lost.
    -no-feature-directwrite3
    # Debian's repacked source has no wintab header.
    -no-feature-tabletevent
    -no-dbus -no-icu -no-feature-fontconfig
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-xml
    -no-feature-concurrent
    --
    -G Ninja
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake"
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(uname -m)-linux-gnu/cmake"
)
# What the cache must have been built from: the toolchain by its content, comments aside, so any
# checkout can reuse it and a reworded comment costs no hour.
wanted="qt6-base $version: configure ${configure_args[*]/#-DCMAKE_TOOLCHAIN_FILE=*/-DCMAKE_TOOLCHAIN_FILE=}
toolchain $(grep -v '^[[:space:]]*#' "$repo/cmake/mingw-w64-x86_64.cmake" | sha256sum | cut -d' ' -f1)"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
    echo "build-qt: reusing $prefix"
    echo "$prefix"
    exit 0
fi

# Writes a deb-src entry for every enabled Debian deb entry of this release, same mirror and suites.
source_entries() {
    local codename file
    # shellcheck disable=SC1091
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -n -E "s/^[[:space:]]*deb([[:space:]].*[[:space:]]$codename(-[a-z]+)?[[:space:]].*)$/deb-src\1/p" "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        # One deb822 stanza per blank-line-separated paragraph.
        awk -v codename="$codename" '
            BEGIN { RS = ""; ORS = "\n\n" }
            /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ && $0 ~ "(^|\n)Suites:[^\n]*[ \t]" codename "([ \t]|-|\n|$)" {
                sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print
            }' "$file"
    done
}

# Downloads and unpacks the source through a source list and package lists of its own, in the
# cache: the system's apt configuration and lists stay as they were, and no root is needed.
fetch_source() {
    local apt_dir=$cache/apt-qt-source list
    remove_folder "$apt_dir"
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts"
    case $(source_entries | head -1) in
    deb-src*) list=$apt_dir/qt-source.list ;;
    *) list=$apt_dir/qt-source.sources ;;
    esac
    source_entries >"$list"
    if [ ! -s "$list" ]; then
        echo "build-qt: found no Debian deb entry in apt's sources to take the source from" >&2
        exit 1
    fi
    local apt_options=(
        -o Dir::Etc::sourcelist="$list" -o Dir::Etc::sourceparts="$apt_dir/parts"
        -o Dir::State::Lists="$apt_dir/lists"
        -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
    )
    apt-get "${apt_options[@]}" update -qq
    remove_folder "$srcroot.part"
    mkdir -p "$srcroot.part"
    (cd "$srcroot.part" && apt-get "${apt_options[@]}" source -q "qt6-base=$version")
    mv "$srcroot.part" "$srcroot"
    remove_folder "$apt_dir"
}

[ -d "$srcroot" ] || fetch_source
srcdir=$(find "$srcroot" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
[ -n "$srcdir" ] || { echo "build-qt: no unpacked source in $srcroot" >&2; exit 1; }

builddir=$cache/build-qt6-mingw-$version
remove_folder "$prefix"
# A build that stopped half-way resumes: configured afresh, it keeps the objects still valid.
mkdir -p "$builddir"
rm -f "$builddir/CMakeCache.txt"
cd "$builddir"
echo "build-qt: configure ${configure_args[*]}"
"$srcdir/configure" "${configure_args[@]}"
# CMAKE_BUILD_PARALLEL_LEVEL, when set, holds a shared machine to fewer jobs.
cmake --build . --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cmake --install .
echo "$wanted" >"$stamp"
remove_folder "$builddir"
echo "build-qt: installed $prefix"
echo "$prefix"
