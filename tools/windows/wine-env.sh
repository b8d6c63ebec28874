# Sourced by the Windows build's scripts: the Wine prefix they share, made once, and quiet Wine.
# shellcheck shell=bash
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/emkostnik/wine-prefix}
export WINEARCH=win64 WINEDEBUG=-all
# No .NET or browser engine: Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wine wineboot --init >/dev/null 2>&1
    wineserver -w
fi
