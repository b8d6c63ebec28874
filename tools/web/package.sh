#!/usr/bin/env bash
# Makes the browser page, packages/web/, in a clean Debian 13 root: Qt for WebAssembly from that
# release's qt6-base source and emscripten (cached, rebuilt only when its version or configure
# line changes), then the program. Runs the browser test on the result unless told not to.
#
# usage: tools/web/package.sh [--no-test]
set -euo pipefail
# shellcheck source=tools/package/lib/roots.sh
. "$(dirname "$0")/../package/lib/roots.sh"
cd "$EMK_REPO"

test=yes
[ "${1:-}" = --no-test ] && test=no

cache=${EMK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/emkostnik}
output=${PACKAGE_DIR:-packages}/web
# The release whose emscripten and Qt source go together, and what the build needs from it.
release=trixie
root_packages=(emscripten qt6-base-dev cmake ninja-build dpkg-dev fonts-liberation fontconfig
    python3-fonttools)
qt_in_root=/opt/qt-wasm

unmount_roots_at_exit
started=$(date +%s)
fresh_root "$release" buildd "$release-web"
# Qt's source comes from wherever the root's binaries come from.
sed -n 's/^deb /deb-src /p' "$ROOT/etc/apt/sources.list" | as_root tee -a "$ROOT/etc/apt/sources.list" >/dev/null
in_root apt-get update -q
in_root apt-get install -y -q --no-install-recommends "${root_packages[@]}"

# shellcheck disable=SC2016 # dpkg-query's own format
version=$(in_root dpkg-query -W -f='${Version}' qt6-base-dev)
qt_cache=$cache/qt6-wasm-$version
if [ -f "$qt_cache/emkostnik-qt-build.txt" ]; then
    as_root mkdir -p "$ROOT$qt_in_root"
    as_root cp -a "$qt_cache/." "$ROOT$qt_in_root/"
fi
# The sources as the checkout has them, without its build trees.
as_root mkdir -p "$ROOT/build/sources"
sources_tar | as_root tar -C "$ROOT/build/sources" -xf -

# The root starts with a clean environment: the builds' width comes in by name (nproc here honours
# OMP_NUM_THREADS, as every ./dev build does).
jobs=$(nproc)
in_root env EMK_QT_JOBS="${EMK_QT_JOBS:-$jobs}" /build/sources/tools/web/build-qt.sh "$qt_in_root"
if ! cmp -s "$ROOT$qt_in_root/emkostnik-qt-build.txt" "$qt_cache/emkostnik-qt-build.txt"; then
    echo "web: caching Qt for WebAssembly in $qt_cache"
    remove_folder --as-root "$qt_cache.part"
    as_root cp -a "$ROOT$qt_in_root" "$qt_cache.part"
    remove_folder --as-root "$qt_cache"
    as_root mv "$qt_cache.part" "$qt_cache"
fi

in_root env EMK_JOBS="$jobs" /build/sources/tools/web/build.sh "$qt_in_root" /build/web-build /build/page
remove_folder "$output"
mkdir -p "$output"
cp -r "$ROOT/build/page/." "$output/"
remove_root
echo "web: packages/web made in $(($(date +%s) - started)) s"

[ "$test" = yes ] || exit 0
exec tools/web/test.sh "$output"
