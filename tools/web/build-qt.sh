#!/usr/bin/env bash
# Builds Qt's base module for WebAssembly from Debian's qt6-base source with Debian's emscripten.
#
# usage: tools/web/build-qt.sh PREFIX
# Runs on Debian 13 (the release whose emscripten and qt6-base go together), with emscripten,
# cmake, ninja-build, qt6-base-dev and python3-fonttools installed: the host Qt of the same
# version lends the build its moc, rcc and uic. PREFIX holds the stamp of what it was built from;
# a Qt whose stamp matches is kept; otherwise the source comes from apt's deb-src entries. Prints
# the stamp on its last line.
set -euo pipefail
prefix=$1
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
jobs=${EMK_QT_JOBS:-4}

# Only what the program needs: Core, Gui, Widgets (and Test, which the project's CMake knows), PNG
# and JPEG, the wasm platform plugin and the styles; threads are off, as the platform has none
# without cross-origin isolation, which a plain static host does not give. Each option below the
# MinGW build's shrinks the download: what the program never shows costs a pupil's bandwidth.
configure_args=(
    -prefix "$prefix"
    -platform wasm-emscripten
    -qt-host-path /usr
    -static -release -optimize-size -opensource -confirm-license
    -nomake examples -nomake tests
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-freetype -qt-harfbuzz
    # No -no-opengl: the wasm platform draws every window through its backing store, which Qt
    # builds only with OpenGL (WebGL in the browser).
    -no-feature-vulkan
    -no-dbus -no-icu -no-feature-fontconfig
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-xml
    -no-feature-concurrent
    -no-feature-pdf -no-feature-textodfwriter -no-feature-textmarkdownreader
    -no-feature-textmarkdownwriter -no-feature-movie
    # XPM stays: Qt's drag and drop needs it, and the wasm platform plugin builds only with that.
    -no-feature-imageformat_bmp -no-feature-imageformat_ppm -no-feature-imageformat_xbm
    -no-feature-colordialog -no-feature-fontdialog -no-feature-wizard -no-feature-mdiarea
    -no-feature-calendarwidget -no-feature-dial -no-feature-lcdnumber -no-feature-splashscreen
    # Nor style sheets, graphics views, other dialogs, item views and models than the step
    # table's, tabs, docks, undo, or MIME types: the program has no use for any of them.
    -no-feature-style-stylesheet -no-feature-graphicsview -no-feature-graphicseffect
    -no-feature-filedialog -no-feature-filesystemmodel -no-feature-completer
    -no-feature-fscompleter -no-feature-messagebox -no-feature-inputdialog
    -no-feature-errormessage -no-feature-progressdialog -no-feature-fontcombobox
    -no-feature-combobox -no-feature-treeview -no-feature-treewidget -no-feature-columnview
    -no-feature-listwidget -no-feature-tablewidget -no-feature-datawidgetmapper
    -no-feature-tabbar -no-feature-tabwidget -no-feature-dockwidget -no-feature-toolbox
    -no-feature-splitter -no-feature-datetimeedit -no-feature-keysequenceedit
    -no-feature-textbrowser -no-feature-syntaxhighlighter -no-feature-undocommand
    -no-feature-undostack -no-feature-undogroup -no-feature-undoview
    -no-feature-sortfilterproxymodel -no-feature-transposeproxymodel
    -no-feature-concatenatetablesproxymodel -no-feature-identityproxymodel
    -no-feature-standarditemmodel -no-feature-systemtrayicon -no-feature-mimetype-database
    -no-feature-sha3-fast
    --
    -G Ninja
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(uname -m)-linux-gnu/cmake"
)
# The fonts the wasm platform carries are cut to the program's letters before the build.
cut_fonts=$(cd "$(dirname "$0")" && pwd)/cut-fonts.sh
wanted="qt6-base $version, emscripten $(dpkg-query -W -f='${Version}' emscripten), fonts cut by $(sha256sum <"$cut_fonts" | cut -c1-16): configure ${configure_args[*]}"
stamp=$prefix/emkostnik-qt-build.txt

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
    echo "build-qt: reusing $prefix"
    echo "$wanted"
    exit 0
fi

# shellcheck source=tools/web/emsdk-env.sh
. "$(dirname "$0")/emsdk-env.sh"

work=$(mktemp -d)
(cd "$work" && apt-get source -q "qt6-base=$version")
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
"$cut_fonts" "$source_dir/src/3rdparty/wasm" "$source_dir"/src/3rdparty/wasm/*.ttf
build_dir=$work/build
mkdir "$build_dir"
rm -rf "$prefix"
cd "$build_dir"
echo "build-qt: configure ${configure_args[*]}"
"$source_dir/configure" "${configure_args[@]}"
nice -n 10 cmake --build . --parallel "$jobs"
cmake --install .
echo "$wanted" >"$stamp"
cd /
rm -rf "$work"
echo "build-qt: installed $prefix"
echo "$wanted"
