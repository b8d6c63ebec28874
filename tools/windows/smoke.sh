#!/usr/bin/env bash
# Smoke test of the Windows build under Wine on Xvfb: the program, its installer and an upgrade.
#
# usage: tools/windows/smoke.sh FACTS PORTABLE_DIR SHOTS_DIR
#            [SETUP_EXE [OLDER_PORTABLE_DIR OLDER_SETUP_EXE NEWER_SETUP_EXE]]
# FACTS is what emkostnik_smoke_facts wrote of the program's tables. The portable folder's
# program opens window 4 from its main-menu button, presses the pour button FACTS names and must
# show vessel A's level bar, then ends with status 0 when its main window closes; screenshots go to
# SHOTS_DIR. With SETUP_EXE: a silent install into another folder as README has it, the program
# started there, a silent uninstall. With the older and newer installers (the older's files in
# OLDER_PORTABLE_DIR, the newer's in PORTABLE_DIR): the older installed, the newer over it, the
# program played there, then the uninstall as README has it. After each removal no file on
# drive C: and no uninstall registry entry may differ from before the first install.
set -euo pipefail
[ $# -eq 3 ] || [ $# -eq 4 ] || [ $# -eq 7 ] || {
    echo "usage: $0 FACTS PORTABLE_DIR SHOTS_DIR [SETUP_EXE [OLDER_PORTABLE_DIR OLDER_SETUP_EXE NEWER_SETUP_EXE]]" >&2
    exit 2
}
if [ -z "${EMK_SMOKE_DISPLAY:-}" ]; then
    # The puzzle windows stand up to 700 px right and 680 px down: a school monitor's size.
    EMK_SMOKE_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

puzzle_title='' puzzle_client_size='' pour_caption='' pour_x='' pour_y='' vessel_a_box='' bar_colour=''
menu_client_height='' menu_button_x='' menu_button_y=''
# shellcheck disable=SC1090
. "$1"
for fact in puzzle_title puzzle_client_size pour_caption pour_x pour_y vessel_a_box bar_colour \
    menu_client_height menu_button_x menu_button_y; do
    [ -n "${!fact}" ] || { echo "smoke: $1 does not say $fact" >&2; exit 2; }
done
portable=$(realpath "$2")
shots=$3
setup=${4:+$(realpath "$4")}
older_portable=${5:+$(realpath "$5")}
older_setup=${6:+$(realpath "$6")}
newer_setup=${7:+$(realpath "$7")}
mkdir -p "$shots"
# shellcheck source=tools/windows/wine-env.sh
. "$(dirname "$0")/wine-env.sh"

readonly menu_title="Ёмкостник"
readonly drive_c=$WINEPREFIX/drive_c
readonly default_folder="$drive_c/Program Files/$menu_title"
readonly default_folder_windows="C:\\Program Files\\$menu_title"
readonly other_folder="$drive_c/School programs"
readonly other_folder_windows='C:\School programs'
readonly shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$menu_title.lnk"
readonly uninstall_keys='Software\Microsoft\Windows\CurrentVersion\Uninstall'
readonly uninstall_key="HKLM\\$uninstall_keys\\Emkostnik"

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

# play FOLDER NAME [pour]: starts FOLDER's emkostnik.exe, opens window 4 from the main menu,
# with "pour" presses the pour button that fills vessel A and waits for its bar, then closes both
# windows and expects the program to end with status 0. Screenshots go to SHOTS_DIR/NAME-*.png.
play() {
    local folder=$1 name=$2 pour=${3:-} program menu menu_bar puzzle before after status
    (cd "$folder" && exec wine ./emkostnik.exe) >"$shots/$name-wine.log" 2>&1 &
    program=$!

    menu=$(wait_for_window "$menu_title" 90) || fail "$name: no main window titled \"$menu_title\""
    sleep 2
    shoot_window "$menu" "$shots/$name-main-menu.png"
    window_geometry "$menu"
    echo "smoke: $name: main window \"$menu_title\" at $X,$Y, ${WIDTH}x$HEIGHT"
    # Wine's X window is the Windows client area: the menu bar and the main menu's client under it.
    menu_bar=$((HEIGHT - menu_client_height))

    # The puzzle's button on the main menu, at its middle.
    xdotool mousemove --window "$menu" "$menu_button_x" $((menu_bar + menu_button_y)) click 1
    puzzle=$(wait_for_window "$puzzle_title" 30) || fail "$name: the menu button did not open \"$puzzle_title\""
    sleep 2
    shoot_window "$puzzle" "$shots/$name-puzzle.png"
    window_geometry "$puzzle"
    echo "smoke: $name: puzzle window \"$puzzle_title\" at $X,$Y, ${WIDTH}x$HEIGHT"
    [ "${WIDTH}x$HEIGHT" = "$puzzle_client_size" ] ||
        fail "$name: \"$puzzle_title\" is ${WIDTH}x$HEIGHT inside, not $puzzle_client_size"

    if [ -n "$pour" ]; then
        before=$(bar_pixels "$shots/$name-puzzle.png" "$vessel_a_box")
        xdotool mousemove --window "$puzzle" "$pour_x" "$pour_y" click 1
        for _ in $(seq 15); do
            sleep 2
            shoot_window "$puzzle" "$shots/$name-puzzle-after-pour.png"
            after=$(bar_pixels "$shots/$name-puzzle-after-pour.png" "$vessel_a_box")
            [ "$after" -eq 0 ] || break
        done
        echo "smoke: $name: vessel A's bar pixels before the pour $before, after $after"
        if [ "$before" -ne 0 ] || [ "$after" -eq 0 ]; then
            fail "$name: pressing \"$pour_caption\" did not fill vessel A's bar"
        fi
    fi

    xdotool key alt+F4
    wait_for_no_window "$puzzle_title" 30 || fail "$name: Alt+F4 left the puzzle window open"
    # With no window manager nothing gives the main window the focus back: a click on its empty
    # top-right corner does, as it would for a pupil.
    xdotool mousemove --window "$menu" 300 $((menu_bar + 4)) click 1
    sleep 1
    xdotool key alt+F4
    for _ in $(seq 30); do
        kill -0 "$program" 2>/dev/null || break
        sleep 1
    done
    kill -0 "$program" 2>/dev/null && fail "$name: closing the main window did not end the program"
    status=0
    wait "$program" || status=$?
    wineserver -w
    [ "$status" -eq 0 ] || fail "$name: the program ended with status $status"
    echo "smoke: $name: closing the main window ended the program with status 0"
}

# What an installation could leave: every file and folder on drive C: but Wine's own Windows
# folder, and the machine's and the user's uninstall entries.
installed_state() {
    (cd "$drive_c" && find . -path ./windows -prune -o -print | LC_ALL=C sort)
    # A user who never installed anything has no such key: its absence is part of the state.
    local hive
    for hive in HKLM HKCU; do
        { wine reg query "$hive\\$uninstall_keys" /s 2>&1 || true; } | tr -d '\r'
    done
}

# expect_nothing_left NAME WHAT: fails unless the installed state is as it was before the first
# install; the state goes to SHOTS_DIR/state-after-NAME.txt.
expect_nothing_left() {
    installed_state >"$shots/state-after-$1.txt"
    diff -u "$shots/state-before.txt" "$shots/state-after-$1.txt" >&2 ||
        fail "$2 left the files or registry entries above"
    echo "smoke: $2 left no file and no registry entry"
}

# expect_installed FOLDER PORTABLE_DIR: FOLDER holds PORTABLE_DIR's files and the uninstaller,
# and nothing else; the shortcut and the uninstall entry are there; prints the entry's version.
expect_installed() {
    local expected
    expected=$( (cd "$2" && find . -type f && echo ./uninstall.exe) | LC_ALL=C sort)
    if [ ! -d "$1" ] || [ "$( (cd "$1" && find . -type f) | LC_ALL=C sort)" != "$expected" ]; then
        diff <(echo "$expected") <( (cd "$1" 2>/dev/null && find . -type f) | LC_ALL=C sort) >&2 || true
        fail "$1 does not hold the files of $2, and only those, and the uninstaller"
    fi
    [ -f "$shortcut" ] || fail "no Start-menu shortcut"
    wine reg query "$uninstall_key" /v DisplayVersion 2>/dev/null | tr -d '\r' |
        sed -n 's/.*DisplayVersion[[:space:]]*REG_SZ[[:space:]]*//p'
}

# run NAME COMMAND...: runs a Windows program and prints its exit code, measured.
run() {
    local name=$1 status=0
    shift
    wine "$@" >>"$shots/installers.log" 2>&1 || status=$?
    echo "smoke: $name exited with $status" >&2
    echo "$status"
}

# admin COMMAND_LINE...: runs a command as README gives it to administrators, through cmd's
# start /wait, and prints the exit code that start hands on. Wine joins the words with spaces and
# quotes those that hold one: a /D= or _?= with a space comes as two words.
admin() {
    run "start \"\" /wait $*" cmd /c start '""' /wait "$@"
}

play "$portable" portable pour

if [ -n "$setup" ]; then
    installed_state >"$shots/state-before.txt"

    # An administrator's unattended install into a folder of their choice.
    code=$(admin "$(winepath -w "$setup")" /S "/D=${other_folder_windows% *}" "${other_folder_windows#* }")
    [ "$code" -eq 0 ] || fail "the silent install returned $code"
    version=$(expect_installed "$other_folder" "$portable")
    [ -n "$version" ] || fail "the installer registered no uninstall entry with its version"
    echo "smoke: the silent install put version $version into $other_folder_windows:"
    (cd "$other_folder" && find . -type f | LC_ALL=C sort | sed 's/^/smoke:   /')
    play "$other_folder" installed
    # Started plainly, NSIS's uninstaller hands over to a copy of itself in the temporary folder
    # and returns at once; the copy stays there.
    code=$(run "uninstall.exe /S" "$other_folder/uninstall.exe" /S)
    [ "$code" -eq 0 ] || fail "the silent uninstall returned $code"
    [ -e "$other_folder" ] && echo "smoke: uninstall.exe /S returned before its copy had removed the folder"
    wineserver -w
    mapfile -t copies < <(cd "$drive_c" && find users/*/Temp -path '*/~nsu*.tmp*' | LC_ALL=C sort -r)
    echo "smoke: it left NSIS's copy of itself in the temporary folder: ${copies[*]}"
    for copy in "${copies[@]}"; do
        if [ -d "$drive_c/$copy" ]; then rmdir "$drive_c/$copy"; else rm "$drive_c/$copy"; fi
    done
    expect_nothing_left uninstall "uninstall.exe /S"
fi

if [ -n "$newer_setup" ]; then
    code=$(run "the older setup.exe /S" "$older_setup" /S)
    [ "$code" -eq 0 ] || fail "the older installer returned $code"
    older_version=$(expect_installed "$default_folder" "$older_portable")
    echo "smoke: version $older_version installed in $default_folder_windows"
    code=$(run "the newer setup.exe /S" "$newer_setup" /S)
    [ "$code" -eq 0 ] || fail "the newer installer, over the older, returned $code"
    newer_version=$(expect_installed "$default_folder" "$portable")
    [ "$newer_version" != "$older_version" ] ||
        fail "the upgrade left version $older_version registered"
    echo "smoke: version $newer_version installed over $older_version: none of the older's own files left, all of the newer's there"
    play "$default_folder" upgraded pour
    # The administrator's uninstall, which waits for the uninstaller and hands on its exit code.
    code=$(admin "$(winepath -w "$newer_setup")" /S /UNINSTALL)
    [ "$code" -eq 0 ] || fail "setup.exe /S /UNINSTALL returned $code"
    expect_nothing_left uninstall-returned "setup.exe /S /UNINSTALL, as soon as it returned,"
    wineserver -w
    expect_nothing_left upgrade-uninstall "the uninstall after the upgrade"
fi
echo "smoke: PASS (screenshots in $shots)"
