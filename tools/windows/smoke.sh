#!/usr/bin/env bash
# Smoke test of the Windows build under Wine on Xvfb: main menu, a puzzle, a pour, a clean exit.
#
# usage: tools/windows/smoke.sh PORTABLE_DIR SHOTS_DIR [SETUP_EXE]
# Opens window 4 from its main-menu button, presses "С->A" and expects A's level bar to appear;
# screenshots of the main menu and the puzzle before and after go to SHOTS_DIR. With SETUP_EXE,
# it also installs silently, compares what was installed with the portable folder, and uninstalls.
set -euo pipefail
[ $# -eq 2 ] || [ $# -eq 3 ] || { echo "usage: $0 PORTABLE_DIR SHOTS_DIR [SETUP_EXE]" >&2; exit 2; }
if [ -z "${EMK_SMOKE_DISPLAY:-}" ]; then
    # The puzzle windows stand up to 700 px right and 680 px down: a school monitor's size.
    EMK_SMOKE_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

portable=$(realpath "$1")
shots=$2
setup=${3:+$(realpath "$3")}
mkdir -p "$shots"
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/emkostnik/wine-prefix}
export WINEARCH=win64 WINEDEBUG=-all
# No .NET or browser engine: Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="

readonly menu_title="Ёмкостник"
readonly puzzle_title="Молоко из простоквашино"
# Window 4's pour button "С->A" (Button5) and vessel A's drawing, in client coordinates, which
# are Wine's X window's.
readonly pour_x=329 pour_y=348
readonly vessel_a_box=96x104+72+200
readonly bar_colour="rgb(231,205,118)"

fail() {
    echo "smoke: FAIL: $*" >&2
    wineserver -k 2>/dev/null || true
    exit 1
}

# Waits up to $2 seconds for a window titled exactly $1 and prints its id.
wait_for_window() {
    local id
    for _ in $(seq "$2"); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 1
    done
    return 1
}

# Sets X, Y, WIDTH and HEIGHT to a window's place on the screen.
window_geometry() {
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$1") || return 1
    eval "$(grep -E '^(X|Y|WIDTH|HEIGHT)=-?[0-9]+$' <<<"$geometry")"
}

# Waits up to $2 seconds for no window titled exactly $1 to be left; a busy machine can take a while.
wait_for_no_window() {
    for _ in $(seq "$2"); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 1
    done
    return 1
}

# Screenshot of the screen region a window covers.
shoot_window() {
    window_geometry "$1"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
}

# How many pixels of the level bars' colour a region of a screenshot holds.
bar_pixels() {
    convert "$1" -crop "$2" +repage -fill black +opaque "$bar_colour" -fill white -opaque "$bar_colour" \
        -format '%[fx:round(mean*w*h)]' info:
}

[ -f "$WINEPREFIX/system.reg" ] || { wine wineboot --init >/dev/null 2>&1; wineserver -w; }

(cd "$portable" && exec wine ./emkostnik.exe) >"$shots/wine.log" 2>&1 &
program=$!

menu=$(wait_for_window "$menu_title" 90) || fail "no main window titled \"$menu_title\""
sleep 2
shoot_window "$menu" "$shots/main-menu.png"
window_geometry "$menu"
echo "smoke: main window \"$menu_title\" at $X,$Y, ${WIDTH}x$HEIGHT"
# Wine's X window is the Windows client area: the menu bar and the 317 x 369 client under it.
menu_bar=$((HEIGHT - 369))

# Window 4 opens from Button3, at 16, 248, 179 x 25 in the client.
xdotool mousemove --window "$menu" 105 $((menu_bar + 260)) click 1
puzzle=$(wait_for_window "$puzzle_title" 30) || fail "the menu button did not open \"$puzzle_title\""
sleep 2
shoot_window "$puzzle" "$shots/puzzle.png"
window_geometry "$puzzle"
echo "smoke: puzzle window \"$puzzle_title\" at $X,$Y, ${WIDTH}x$HEIGHT"

before=$(bar_pixels "$shots/puzzle.png" "$vessel_a_box")
xdotool mousemove --window "$puzzle" "$pour_x" "$pour_y" click 1
for _ in $(seq 15); do
    sleep 2
    shoot_window "$puzzle" "$shots/puzzle-after-pour.png"
    after=$(bar_pixels "$shots/puzzle-after-pour.png" "$vessel_a_box")
    [ "$after" -eq 0 ] || break
done
echo "smoke: vessel A's bar pixels before the pour $before, after $after"
if [ "$before" -ne 0 ] || [ "$after" -eq 0 ]; then
    fail "pressing \"С->A\" did not fill vessel A's bar"
fi

xdotool key alt+F4
wait_for_no_window "$puzzle_title" 30 || fail "Alt+F4 left the puzzle window open"
# With no window manager nothing gives the main window the focus back: a click on its empty
# top-right corner does, as it would for a pupil.
xdotool mousemove --window "$menu" 300 $((menu_bar + 4)) click 1
sleep 1
xdotool key alt+F4
for _ in $(seq 30); do
    kill -0 "$program" 2>/dev/null || break
    sleep 1
done
kill -0 "$program" 2>/dev/null && fail "closing the main window did not end the program"
status=0
wait "$program" || status=$?
wineserver -w
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "smoke: closing the main window ended the program with status 0"

if [ -n "$setup" ]; then
    installed="$WINEPREFIX/drive_c/Program Files/$menu_title"
    shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$menu_title.lnk"
    uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Emkostnik'
    wine "$setup" /S
    wineserver -w
    expected=$( (cd "$portable" && find . -type f && echo ./uninstall.exe) | sort)
    [ "$( (cd "$installed" && find . -type f) | sort)" = "$expected" ] ||
        fail "the installer did not put the portable folder's files, and only those, into $installed"
    [ -f "$shortcut" ] || fail "the installer made no Start-menu shortcut"
    wine reg query "$uninstall_key" /v UninstallString >/dev/null || fail "the installer did not register its uninstaller"
    echo "smoke: the installer put the portable folder, an uninstaller and a Start-menu shortcut in place"
    wine "$installed/uninstall.exe" /S
    wineserver -w
    if [ -e "$installed" ] || [ -e "$shortcut" ]; then
        fail "the uninstaller left $installed or the shortcut"
    fi
    if wine reg query "$uninstall_key" >/dev/null 2>&1; then
        fail "the uninstaller left its registry key"
    fi
    echo "smoke: the uninstaller removed them"
fi
echo "smoke: PASS (screenshots in $shots)"
