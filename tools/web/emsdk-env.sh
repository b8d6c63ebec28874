# Sourced: stands in the emsdk folder that Qt's CMake looks for around Debian's emscripten, and
# shellcheck shell=bash
# exports EMSDK naming it.
# Qt finds emscripten through $EMSDK/.emscripten, whose EMSCRIPTEN_ROOT names emscripten's folder
# within it; Debian installs emscripten in /usr/share/emscripten, with no such folder. Qt records
# the toolchain's path in what it installs, so the stand-in stays at one place.
EMSDK=${EMK_EMSDK:-/var/tmp/emkostnik-emsdk}
if [ ! -f "$EMSDK/.emscripten" ]; then
    mkdir -p "$EMSDK/upstream"
    ln -sfn /usr/share/emscripten "$EMSDK/upstream/emscripten"
    echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$EMSDK/.emscripten"
fi
export EMSDK
