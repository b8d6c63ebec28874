#!/usr/bin/env bash
# Cross-builds Ёмкостник for 64-bit Windows; makes the portable folder, its zip and the installer.
#
# usage: tools/windows/package.sh   (./dev windows installs what it needs first)
# Output: build-windows/dist/ with emkostnik-VERSION-win64/, emkostnik-VERSION-win64.zip and
# emkostnik-VERSION-win64-setup.exe; then the smoke test runs them under Wine.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${WINDOWS_BUILD_DIR:-$repo/build-windows}
triplet=x86_64-w64-mingw32
cxx=$triplet-g++-posix

qt=$("$repo/tools/windows/build-qt.sh" | tail -n 1)

if ! grep -qxF "EMK_MINGW_QT:PATH=$qt" "$build/CMakeCache.txt" 2>/dev/null; then
    rm -rf "$build"
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" -DEMK_MINGW_QT="$qt"
fi
cmake --build "$build" --target emkostnik --parallel "$(nproc)"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
version4=$version
while [ "$(tr -cd . <<<"$version4" | wc -c)" -lt 3 ]; do version4=$version4.0; done
name=emkostnik-$version-win64
dist=$build/dist
portable=$dist/$name
rm -rf "$dist"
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

# The installer's file lists, one line per file, so the uninstaller removes only those.
files=$build/installer-files.nsh
unfiles=$build/installer-unfiles.nsh
# The path under $INSTDIR of a path relative to the portable folder ("" is the folder itself).
install_path() { echo "\$INSTDIR${1:+\\${1//\//\\}}"; }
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
    -DEMK_OUTFILE="$dist/$name-setup.exe" "$repo/packaging/windows/emkostnik.nsi"

ls -l "$dist"
"$repo/tools/windows/smoke.sh" "$portable" "$dist/smoke" "$dist/$name-setup.exe"
