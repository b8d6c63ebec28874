#!/usr/bin/env bash
# Builds the program for WebAssembly with a Qt that tools/web/build-qt.sh made, and writes the
# page: everything a plain static web server needs, and nothing more.
#
# usage: tools/web/build.sh QT_PREFIX BUILD_DIR OUTPUT_DIR
# Runs where build-qt.sh runs (Debian 13 with emscripten, cmake, ninja-build, qt6-base-dev and
# Liberation Sans 2).
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
qt=$1
build=$2
output=$3

# shellcheck source=tools/web/emsdk-env.sh
. "$repo/tools/web/emsdk-env.sh"

# MinSizeRel: -Os for our own code too; the page is what a pupil waits for.
"$qt/bin/qt-cmake" -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$build" --parallel "${EMK_JOBS:-$(nproc)}" --target emkostnik

rm -rf "$output"
mkdir -p "$output"
# Where the executable lands depends on Qt's project set-up: the build's top or src/.
wasm=$(find "$build" -maxdepth 2 -name emkostnik.wasm | head -n 1)
made=$(dirname "$wasm")
cp "$made/emkostnik.wasm" "$made/emkostnik.js" "$made/qtloader.js" "$output/"
cp "$repo/web/index.html" "$repo/web/page.css" "$output/"
sed "s/@WASM_BYTES@/$(stat -c %s "$wasm")/" "$repo/web/page.js" >"$output/page.js"
for size in 32 128 256; do
    cp "$repo/resources/icon/emkostnik-$size.png" "$output/"
done
# The window titles' face where the system has neither Arial nor Liberation Sans.
regular=$(fc-match -f '%{file}' 'Liberation Sans:style=Regular')
case $regular in
*/LiberationSans-Regular.ttf) cp "$regular" "$output/" ;;
*)
    echo "build: no Liberation Sans Regular for the window titles (fc-match gave $regular)" >&2
    exit 1
    ;;
esac
echo "build: the page is in $output:"
ls -l "$output"
