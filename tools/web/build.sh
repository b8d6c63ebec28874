#!/usr/bin/env bash
# Builds the program for WebAssembly with a Qt that tools/web/build-qt.sh made, and writes the
# page: everything a plain static web server needs, and nothing more.
#
# usage: tools/web/build.sh QT_PREFIX BUILD_DIR OUTPUT_DIR
# Runs where build-qt.sh runs (Debian 13 with emscripten, cmake, ninja-build, qt6-base-dev,
# python3-fonttools and Liberation Sans 2).
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
qt=$1
build=$2
output=$3

# shellcheck source=tools/web/emsdk-env.sh
. "$repo/tools/web/emsdk-env.sh"

# Liberation Sans, which the program embeds and the window titles are set in, cut to the
# program's letters as Qt's own fonts are.
fonts=$build/fonts
faces=()
for face in Regular Bold; do
    file=$(fc-match -f '%{file}' "Liberation Sans:style=$face")
    case $file in
    */LiberationSans-$face.ttf) faces+=("$file") ;;
    *)
        echo "build: no Liberation Sans $face (fc-match gave $file)" >&2
        exit 1
        ;;
    esac
done
"$repo/tools/web/cut-fonts.sh" "$fonts" "${faces[@]}"

# MinSizeRel: -Os for our own code too; the page is what a pupil waits for.
"$qt/bin/qt-cmake" -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DEMK_LIBERATION_DIR="$fonts"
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
cp "$fonts/LiberationSans-Regular.ttf" "$output/"
echo "build: the page is in $output:"
ls -l "$output"
