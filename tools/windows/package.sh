#!/usr/bin/env bash
# Cross-builds Ёмкостник for 64-bit Windows; makes the portable folder, its zip and the installer.
#
# usage: tools/windows/package.sh   (./dev windows installs what it needs first)
# Output: build-windows/dist/ with emkostnik-VERSION-win64/, emkostnik-VERSION-win64.zip and
# emkostnik-VERSION-win64-setup.exe; then the smoke test runs them under Wine, with two more
# installers of other versions, made for it alone in build-windows/upgrade-test/.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=tools/package/lib/packages.sh
. "$repo/tools/package/lib/packages.sh"
build=${WINDOWS_BUILD_DIR:-$repo/build-windows}
triplet=x86_64-w64-mingw32
cxx=$triplet-g++-posix

qt=$("$repo/tools/windows/build-qt.sh" | tail -n 1)

if ! grep -qxF "EMK_MINGW_QT:PATH=$qt" "$build/CMakeCache.txt" 2>/dev/null; then
    remove_folder "$build"
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" -DEMK_MINGW_QT="$qt"
fi
cmake --build "$build" --target emkostnik emkostnik_smoke_facts --parallel "$(nproc)"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
# Windows' four-part version, as CMakeLists.txt derives it for the program's version resource.
version4=$(sed -n 's/^EMK_VERSION4:INTERNAL=//p' "$build/CMakeCache.txt")
[ -n "$version4" ] || { echo "package: $build/CMakeCache.txt has no EMK_VERSION4" >&2; exit 1; }
name=emkostnik-$version-win64
dist=$build/dist
portable=$dist/$name
remove_folder "$dist"
mkdir -p "$portable"/{platforms,imageformats,styles}

# qt_standard_project_setup() puts Windows executables in the build's top folder.
cp "$build/emkostnik.exe" "$portable/"
cp "$qt/plugins/platforms/qwindows.dll" "$portable/platforms/"
cp "$qt/plugins/imageformats/qjpeg.dll" "$portable/imageformats/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$portable/styles/"

# Every DLL the program and its plugins import, found among Qt's and the compiler's; the rest
# (KERNEL32.dll and the like) come with Windows.
dll_path() {
    if [ -f "$qt/bin/$1" ]; then
        echo "$qt/bin/$1"
        return
    fi
    local found
    found=$("$cxx" -print-file-name="$1")
    [ "$found" != "$1" ] && [ -f "$found" ] && echo "$found"
    return 0
}
added=1
while [ "$added" -eq 1 ]; do
    added=0
    while read -r dll; do
        [ -f "$portable/$dll" ] && continue
        path=$(dll_path "$dll")
        [ -n "$path" ] || continue
        cp "$path" "$portable/$dll"
        added=1
    done < <(find "$portable" \( -name '*.exe' -o -name '*.dll' \) -exec "$triplet-objdump" -p {} + |
        sed -n 's/^[[:space:]]*DLL Name: //p' | sort -u)
done
find "$portable" \( -name '*.exe' -o -name '*.dll' \) -exec "$triplet-strip" --strip-unneeded {} +

(cd "$dist" && zip -q -r -X "$name.zip" "$name")

# make_installer PORTABLE_DIR VERSION SETUP_EXE: the installer of a portable folder, with file
# lists of its own, one line per file, so that its uninstaller removes only those. Its version
# resource carries this build's four-part version whatever VERSION it registers.
make_installer() {
    local portable=$1 version=$2 setup=$3 lists
    lists=$(mktemp -d)
    local files=$lists/files.nsh unfiles=$lists/unfiles.nsh dir file
    : >"$files"
    : >"$unfiles"
    while read -r dir; do
        echo "SetOutPath \"$(install_path "$dir")\"" >>"$files"
        find "$portable/$dir" -maxdepth 1 -type f | sort | sed 's/.*/File "&"/' >>"$files"
    done < <(find "$portable" -type d -printf '%P\n' | sort)
    while read -r file; do
        echo "Delete \"$(install_path "$file")\"" >>"$unfiles"
    done < <(find "$portable" -type f -printf '%P\n' | sort)
    while read -r dir; do
        echo "RMDir \"$(install_path "$dir")\"" >>"$unfiles"
    done < <(find "$portable" -mindepth 1 -type d -printf '%P\n' | sort -r)
    makensis -INPUTCHARSET UTF8 -V2 \
        -DEMK_VERSION="$version" -DEMK_VERSION4="$version4" \
        -DEMK_FILE_LIST="$files" -DEMK_UNFILE_LIST="$unfiles" -DEMK_ICON="$build/src/emkostnik.ico" \
        -DEMK_OUTFILE="$setup" "$repo/packaging/windows/emkostnik.nsi"
    rm -rf "$lists"
}
# The path under $INSTDIR of a path relative to the portable folder ("" is the folder itself).
install_path() { echo "\$INSTDIR${1:+\\${1//\//\\}}"; }

make_installer "$portable" "$version" "$dist/$name-setup.exe"
ls -l "$dist"

# For the smoke test's upgrade: this version as VERSION.1, and an older one, VERSION, that also
# carries a folder and a file the newer no longer has, as a version does that shipped a file the
# next one dropped. Neither is shipped; the test tells them apart by the version they register.
upgrade=$build/upgrade-test
remove_folder "$upgrade"
mkdir -p "$upgrade/older/retired"
cp -r "$portable/." "$upgrade/older/"
echo "A file that only the older installer of the upgrade test carries." >"$upgrade/older/retired/retired.txt"
make_installer "$upgrade/older" "$version" "$upgrade/emkostnik-$version-win64-setup.exe"
make_installer "$portable" "$version.1" "$upgrade/emkostnik-$version.1-win64-setup.exe"

# What the smoke test clicks and looks for, from the design as the tests hold it.
# shellcheck source=tools/windows/wine-env.sh
. "$repo/tools/windows/wine-env.sh"
# It runs beside the portable folder's libraries: Qt's Core and Gui, the compiler's runtime.
WINEPATH=$(winepath -w "$portable") wine "$build/emkostnik_smoke_facts.exe" >"$build/smoke-facts.sh"
# Wine's server, started here without a display, must be gone before the smoke test's programs
# want one.
wineserver -w

"$repo/tools/windows/smoke.sh" "$build/smoke-facts.sh" "$portable" "$dist/smoke" "$dist/$name-setup.exe" \
    "$upgrade/older" "$upgrade/emkostnik-$version-win64-setup.exe" \
    "$upgrade/emkostnik-$version.1-win64-setup.exe"
