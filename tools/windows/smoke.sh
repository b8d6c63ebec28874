#!/usr/bin/env bash
# Smoke test of the Windows build under Wine on Xvfb: the program, its installer, an upgrade, and
# each way an unattended install can fail.
#
# usage: tools/windows/smoke.sh FACTS PORTABLE_DIR SHOTS_DIR
#            [SETUP_EXE [OLDER_PORTABLE_DIR OLDER_SETUP_EXE NEWER_SETUP_EXE]]
# FACTS is what emkostnik_smoke_facts wrote of the design. The portable folder's program opens
# window 4 from its main-menu button, presses the pour button FACTS names and must show vessel
# A's level bar, then ends with status 0 when its main window closes; screenshots go to
# SHOTS_DIR. With SETUP_EXE: a silent uninstall with nothing installed, a silent install into
# the default folder, again over it, and its removal; a silent install into another folder as
# README has it, the program started there, a plain silent install again, which must go there,
# and uninstall.exe /S; each install must leave the program's files alone in its folder, the
# uninstall entry naming that folder and the shortcut starting the program there. Then each
# install README says must fail (a read-only drive, no such drive, a folder name Windows
# refuses, a file in the way, too little space) ends with its exit code and leaves drive C:, the
# other drive and the registry as they were. With the older and newer installers (the older's files in
# OLDER_PORTABLE_DIR, the newer's in PORTABLE_DIR): the older installed, the newer over it, the
# program played there, then the uninstall as README has it; and the newer over an older whose
# uninstaller fails. Every case runs in a fresh Wine prefix of its own; each ends with its
# exit code and what it left in SHOTS_DIR/cases.txt.
set -euo pipefail
[ $# -eq 3 ] || [ $# -eq 4 ] || [ $# -eq 7 ] || {
    echo "usage: $0 FACTS PORTABLE_DIR SHOTS_DIR [SETUP_EXE [OLDER_PORTABLE_DIR OLDER_SETUP_EXE NEWER_SETUP_EXE]]" >&2
    exit 2
}
if [ -z "${EMK_SMOKE_DISPLAY:-}" ]; then
    # The puzzle windows stand up to 700 px right and 680 px down: a school monitor's size.
    EMK_SMOKE_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
repo=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=tools/package/lib/packages.sh
. "$repo/tools/package/lib/packages.sh"

puzzle_title='' puzzle_client_size='' pour_caption='' pour_x='' pour_y='' vessel_a_box='' bar_colour=''
menu_client_height='' menu_button_x='' menu_button_y=''
# shellcheck disable=SC1090
. "$1"
for fact in puzzle_title puzzle_client_size pour_caption pour_x pour_y vessel_a_box bar_colour \
    menu_client_height menu_button_x menu_button_y; do
    [ -n "${!fact}" ] || { echo "smoke: $1 does not say $fact" >&2; exit 2; }
done
portable=$(realpath "$2")
shots=$(mkdir -p "$3" && realpath "$3")
setup=${4:+$(realpath "$4")}
older_portable=${5:+$(realpath "$5")}
older_setup=${6:+$(realpath "$6")}
newer_setup=${7:+$(realpath "$7")}
: >"$shots/cases.txt"

# The prefixes, and the drives mounted for them, live in a folder of this run's own.
work=$(mktemp -d "${TMPDIR:-/tmp}/emkostnik-smoke.XXXXXX")
mounts=()
# A failure marks the run in a file: a check that fails inside $(...) cannot set a variable here.
failed=$work/failed
case_name=setup
unmount_drives() {
    local mount_point
    for mount_point in "${mounts[@]}"; do
        as_root umount "$mount_point" || as_root umount -l "$mount_point"
    done
    mounts=()
}
finish() {
    wineserver -k 2>/dev/null || true
    unmount_drives
    if [ -e "$failed" ]; then
        echo "smoke: the failed case's prefix is kept in $WINEPREFIX" >&2
    else
        rm -rf "$work"
    fi
}
trap finish EXIT

# Each case starts from a copy of one prefix made afresh for this run.
export WINEPREFIX=$work/fresh
# shellcheck source=tools/windows/wine-env.sh
. "$(dirname "$0")/wine-env.sh"

readonly menu_title="Ёмкостник"
readonly default_folder_windows="C:\\Program Files\\$menu_title"
readonly other_folder_windows='C:\School programs'
readonly uninstall_keys='Software\Microsoft\Windows\CurrentVersion\Uninstall'
readonly uninstall_key="HKLM\\$uninstall_keys\\Emkostnik"
# The installer's exit codes, as README gives them.
readonly exit_earlier_not_removed=2 exit_not_a_folder=3 exit_folder_not_writable=4 \
    exit_too_little_space=5 exit_write_failed=6

fail() {
    echo "smoke: FAIL: $*" >&2
    echo "$case_name: FAIL: $*" >>"$shots/cases.txt"
    : >"$failed"
    exit 1
}

# fresh_prefix CASE: ends the last case's prefix and its drives and starts CASE in a copy of the
# fresh prefix; sets the paths into it.
fresh_prefix() {
    wineserver -k 2>/dev/null || true
    unmount_drives
    [ "$WINEPREFIX" = "$work/fresh" ] || rm -rf "$WINEPREFIX"
    case_name=$1
    WINEPREFIX=$work/$1
    cp -a "$work/fresh" "$WINEPREFIX"
    drive_c=$WINEPREFIX/drive_c
    default_folder="$drive_c/Program Files/$menu_title"
    other_folder="$drive_c/School programs"
    shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$menu_title.lnk"
    echo "smoke: $1: in a fresh Wine prefix"
}

# map_drive LETTER FOLDER: FOLDER as drive LETTER: of the prefix.
map_drive() {
    ln -s "$2" "$WINEPREFIX/dosdevices/$1:"
}

# tmpfs_drive LETTER SIZE [FOLDER...]: a drive LETTER: of SIZE (as mount's size= has it),
# holding the empty FOLDERs; sets drive to its Unix path.
tmpfs_drive() {
    local letter=$1 size=$2 folder
    shift 2
    drive=$work/drive-$letter
    mkdir -p "$drive"
    as_root mount -t tmpfs -o "size=$size,mode=755" "emkostnik-smoke-$letter" "$drive"
    mounts+=("$drive")
    for folder in "$@"; do mkdir -p "$drive/$folder"; done
    map_drive "$letter" "$drive"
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

# registry_key KEY: KEY, its values and subkeys, as reg export writes them (in UTF-8 here:
# reg query writes names in the console's code page, Cyrillic as "?"); "(no KEY)" without it.
registry_key() {
    local file=$work/export.reg
    if wine reg export "$1" "$(winepath -w "$file")" /y >/dev/null 2>&1; then
        iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r'
    else
        echo "(no $1)"
    fi
    rm -f "$file"
}

# value_of NAME: the string value NAME of the key that registry_key wrote to standard input.
value_of() {
    sed -n "s/^\"$1\"=\"\(.*\)\"\$/\1/p" | sed 's/\\\(.\)/\1/g'
}

# What an installation could leave: every file and folder on drive C: but Wine's own Windows
# folder, the Start-menu shortcut among them, and the machine's and the user's uninstall entries.
installed_state() {
    (cd "$drive_c" && find . -path ./windows -prune -o -print | LC_ALL=C sort)
    # A user who never installed anything has no such key: its absence is part of the state.
    local hive
    for hive in HKLM HKCU; do
        registry_key "$hive\\$uninstall_keys"
    done
}

# remember_state NAME: the installed state now, in SHOTS_DIR/CASE-NAME.txt.
remember_state() {
    installed_state >"$shots/$case_name-$1.txt"
}

# expect_state NAME WHAT: fails unless the installed state is that remembered as NAME;
# the state goes to SHOTS_DIR/CASE-after-NAME.txt.
expect_state() {
    installed_state >"$shots/$case_name-after-$1.txt"
    diff -u "$shots/$case_name-$1.txt" "$shots/$case_name-after-$1.txt" >&2 ||
        fail "$2 left the files or registry entries above"
}

# expect_installed FOLDER PORTABLE_DIR: FOLDER (on drive C:, as Windows names it) holds
# PORTABLE_DIR's files and the uninstaller, and nothing else; the uninstall entry names that
# folder, its program and uninstaller; the Start-menu shortcut starts the program there; prints
# the entry's version.
expect_installed() {
    local folder=$1 unix expected entry value name
    unix=$drive_c/${folder#C:\\}
    unix=${unix//\\//}
    expected=$( (cd "$2" && find . -type f && echo ./uninstall.exe) | LC_ALL=C sort)
    if [ ! -d "$unix" ] || [ "$( (cd "$unix" && find . -type f) | LC_ALL=C sort)" != "$expected" ]; then
        diff <(echo "$expected") <( (cd "$unix" 2>/dev/null && find . -type f) | LC_ALL=C sort) >&2 || true
        fail "$folder does not hold the files of $2, and only those, and the uninstaller"
    fi
    entry=$(registry_key "$uninstall_key")
    for value in "DisplayName=$menu_title" "InstallLocation=$folder" \
        "DisplayIcon=$folder\\emkostnik.exe" "UninstallString=\"$folder\\uninstall.exe\"" \
        "QuietUninstallString=\"$folder\\uninstall.exe\" /S"; do
        name=${value%%=*}
        [ "$(value_of "$name" <<<"$entry")" = "${value#*=}" ] ||
            fail "the uninstall entry's $name is \"$(value_of "$name" <<<"$entry")\", not \"${value#*=}\""
    done
    [ -f "$shortcut" ] || fail "no Start-menu shortcut"
    shortcut_starts "$folder" || fail "the Start-menu shortcut does not start $folder\\emkostnik.exe in it"
    value_of DisplayVersion <<<"$entry"
}

# shortcut_starts FOLDER: the Start-menu shortcut starts FOLDER's emkostnik.exe, in FOLDER. A
# shell link names its target by a list of items, the computer, the drive, then one per name
# along the path, each with its name in UTF-16; its working folder is a UTF-16 string.
shortcut_starts() {
    perl -0777 -MEncode -e '
        my ($link, $folder) = @ARGV;
        my $utf16 = sub { encode("UTF-16LE", decode("UTF-8", shift)) };
        open(my $file, "<:raw", $link) or exit 1;
        my $bytes = <$file>;
        unpack("V", substr($bytes, 0x14, 4)) & 1 or exit 1;
        my ($pos, @items) = (0x4E);
        while ((my $size = unpack("v", substr($bytes, $pos, 2))) != 0) {
            push @items, substr($bytes, $pos + 2, $size - 2);
            $pos += $size;
        }
        my ($drive, @names) = split /\\/, "$folder\\emkostnik.exe";
        @items == @names + 2 or exit 1;
        index($items[1], "$drive\\") >= 0 or exit 1;
        index($items[$_ + 2], $utf16->($names[$_])) >= 0 or exit 1 for 0 .. $#names;
        index($bytes, $utf16->($folder)) >= 0 or exit 1;
    ' "$shortcut" "$1"
}

# The version the uninstall entry registers, "" without one.
installed_version() {
    registry_key "$uninstall_key" | value_of DisplayVersion
}

# run NAME COMMAND...: runs a Windows program and prints its exit code, measured.
run() {
    local name=$1 status=0
    shift
    wine "$@" >>"$shots/installers.log" 2>&1 || status=$?
    echo "smoke: $case_name: $name exited with $status" >&2
    echo "$status"
}

# admin COMMAND_LINE...: runs a command as README gives it to administrators, through cmd's
# start /wait, and prints the exit code that start hands on. Wine joins the words with spaces and
# quotes those that hold one: a /D= or _?= with a space comes as two words.
admin() {
    run "start \"\" /wait $*" cmd /c start '""' /wait "$@"
}

# expect_code CODE WHAT: the last exit code was CODE.
expect_code() {
    [ "$code" -eq "$1" ] || fail "$2 returned $code, not $1"
}

# expect_refused CODE FOLDER [DRIVE_DIR]: a silent install into FOLDER (as /D= has it) ends with
# CODE, and drive C:, the registry and, when given, the Unix folder of FOLDER's drive are as
# before it.
expect_refused() {
    local expected=$1 folder=$2 drive=${3:-} drive_before='' words
    remember_state before
    [ -z "$drive" ] || drive_before=$(cd "$drive" && find . | LC_ALL=C sort)
    # A word apiece, as admin() needs: a /D= in quotes is no /D= to the installer.
    read -r -a words <<<"/D=$folder"
    code=$(admin "$(winepath -w "$setup")" /S "${words[@]}")
    expect_code "$expected" "setup.exe /S /D=$folder"
    expect_state before "setup.exe /S /D=$folder, refused,"
    if [ -n "$drive" ] && [ "$(cd "$drive" && find . | LC_ALL=C sort)" != "$drive_before" ]; then
        (cd "$drive" && find . | LC_ALL=C sort) >&2
        fail "setup.exe /S /D=$folder left the files above on its drive"
    fi
    report "setup.exe /S /D=$folder" "exit code $code; drive C:${drive:+, its own drive} and the registry as before"
}

# report WHAT RESULT: a line of SHOTS_DIR/cases.txt, and of the output.
report() {
    echo "smoke: $case_name: $1: $2"
    echo "$case_name: $1: $2" >>"$shots/cases.txt"
}

fresh_prefix portable
play "$portable" portable pour
report "the portable folder" "played, ended with status 0"

if [ -n "$setup" ]; then
    fresh_prefix default-folder
    remember_state before
    # Nothing installed is nothing to remove.
    code=$(admin "$(winepath -w "$setup")" /S /UNINSTALL)
    expect_code 0 "setup.exe /S /UNINSTALL with nothing installed"
    expect_state before "setup.exe /S /UNINSTALL with nothing installed"
    report "setup.exe /S /UNINSTALL, nothing installed" "exit code 0; drive C: and the registry as before"
    code=$(admin "$(winepath -w "$setup")" /S)
    expect_code 0 "the plain silent install"
    expect_installed "$default_folder_windows" "$portable" >/dev/null
    report "setup.exe /S" "exit code 0; its files in $default_folder_windows, the entry and the shortcut"
    # The same version again over it: one copy, as before.
    code=$(admin "$(winepath -w "$setup")" /S)
    expect_code 0 "the silent install over the installed one"
    expect_installed "$default_folder_windows" "$portable" >/dev/null
    report "setup.exe /S over it" "exit code 0; its files alone in $default_folder_windows, the entry and the shortcut"
    code=$(admin "$(winepath -w "$setup")" /S /UNINSTALL)
    expect_code 0 "setup.exe /S /UNINSTALL"
    expect_state before "setup.exe /S /UNINSTALL, as soon as it returned,"
    report "setup.exe /S /UNINSTALL" "exit code 0; drive C: and the registry as before, as soon as it returned"

    fresh_prefix chosen-folder
    remember_state before
    # An administrator's unattended install into a folder of their choice.
    code=$(admin "$(winepath -w "$setup")" /S "/D=${other_folder_windows% *}" "${other_folder_windows#* }")
    expect_code 0 "the silent install into $other_folder_windows"
    version=$(expect_installed "$other_folder_windows" "$portable")
    [ -n "$version" ] || fail "the installer registered no uninstall entry with its version"
    echo "smoke: the silent install put version $version into $other_folder_windows:"
    (cd "$other_folder" && find . -type f | LC_ALL=C sort | sed 's/^/smoke:   /')
    report "setup.exe /S /D=$other_folder_windows" "exit code 0; its files, the entry and the shortcut"
    play "$other_folder" installed
    # A later plain /S goes where the program is installed, not to the default folder.
    code=$(admin "$(winepath -w "$setup")" /S)
    expect_code 0 "the plain silent install over $other_folder_windows"
    expect_installed "$other_folder_windows" "$portable" >/dev/null
    [ ! -e "$default_folder" ] || fail "the plain silent install wrote into $default_folder_windows"
    report "setup.exe /S again" "exit code 0; installed afresh in $other_folder_windows, nothing in $default_folder_windows"
    # Started plainly, NSIS's uninstaller hands over to a copy of itself in the temporary folder
    # and returns at once; the copy is marked to go when Windows restarts.
    code=$(run "uninstall.exe /S" "$other_folder/uninstall.exe" /S)
    expect_code 0 "the silent uninstall"
    [ -e "$other_folder" ] && echo "smoke: uninstall.exe /S returned before its copy had removed the folder"
    wineserver -w
    mapfile -t copies < <(cd "$drive_c" && find users/*/Temp -path '*/~nsu*.tmp*' | LC_ALL=C sort)
    echo "smoke: it left NSIS's copy of itself in the temporary folder: ${copies[*]}"
    wine wineboot --restart
    wineserver -w
    mapfile -t copies < <(cd "$drive_c" && find users/*/Temp -path '*/~nsu*.tmp*' | LC_ALL=C sort)
    echo "smoke: after a restart of Windows, of the copy there is left: ${copies[*]:-nothing}"
    for copy in "${copies[@]}"; do
        rmdir "$drive_c/$copy" || fail "the restart left $copy with something in it"
    done
    expect_state before "uninstall.exe /S"
    report "uninstall.exe /S" "exit code 0 before the removal; after it, and a restart, drive C: and the registry as before but for the empty folder ${copies[*]:-}"

    fresh_prefix read-only-drive
    # Smaller than the program, too: a folder that cannot be written says so first.
    tmpfs_drive r 16m Программы
    as_root mount -o remount,ro "$drive"
    expect_refused "$exit_folder_not_writable" "R:\\$menu_title" "$drive"
    expect_refused "$exit_folder_not_writable" 'R:\Программы' "$drive"

    fresh_prefix no-such-drive
    rm -f "$WINEPREFIX/dosdevices/d:" "$WINEPREFIX/dosdevices/d::"
    expect_refused "$exit_not_a_folder" "D:\\Программы\\$menu_title"

    fresh_prefix wildcards
    expect_refused "$exit_not_a_folder" "$other_folder_windows\\nonexistent\\?*"

    fresh_prefix folder-is-a-file
    echo "A pupil's notes." >"$drive_c/notes.txt"
    expect_refused "$exit_not_a_folder" 'C:\notes.txt'

    fresh_prefix file-in-the-way
    # A folder where the installer's last file would go: everything written before it is taken
    # away again, and the folder, which was there before, stays as it was.
    last_folder=$(find "$portable" -type d -printf '%P\n' | LC_ALL=C sort | tail -n 1)
    last_file=$(find "$portable/$last_folder" -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort | tail -n 1)
    mkdir -p "$other_folder/$last_folder/$last_file"
    expect_refused "$exit_write_failed" "$other_folder_windows"

    fresh_prefix too-little-space
    size=$(du -sk "$portable" | cut -f1)
    tmpfs_drive t "$((size / 2))k"
    expect_refused "$exit_too_little_space" "T:\\$menu_title" "$drive"
fi

if [ -n "$newer_setup" ]; then
    fresh_prefix upgrade
    remember_state before
    code=$(run "the older setup.exe /S" "$older_setup" /S)
    expect_code 0 "the older installer"
    older_version=$(expect_installed "$default_folder_windows" "$older_portable")
    echo "smoke: version $older_version installed in $default_folder_windows"
    code=$(run "the newer setup.exe /S" "$newer_setup" /S)
    expect_code 0 "the newer installer, over the older,"
    newer_version=$(expect_installed "$default_folder_windows" "$portable")
    [ "$newer_version" != "$older_version" ] ||
        fail "the upgrade left version $older_version registered"
    echo "smoke: version $newer_version installed over $older_version: none of the older's own files left, all of the newer's there"
    report "the newer setup.exe /S over the older" "exit code 0; version $newer_version's files alone, its entry and the shortcut"
    play "$default_folder" upgraded pour
    # The administrator's uninstall, which waits for the uninstaller and hands on its exit code.
    code=$(admin "$(winepath -w "$newer_setup")" /S /UNINSTALL)
    expect_code 0 "setup.exe /S /UNINSTALL"
    expect_state before "setup.exe /S /UNINSTALL, as soon as it returned,"
    wineserver -w
    expect_state before "the uninstall after the upgrade"
    report "setup.exe /S /UNINSTALL" "exit code 0; drive C: and the registry as before, as soon as it returned"

    fresh_prefix earlier-uninstaller-fails
    code=$(run "the older setup.exe /S" "$older_setup" /S)
    expect_code 0 "the older installer"
    older_version=$(installed_version)
    # An uninstaller that fails: Windows' reg.exe, which ends with 1 on the uninstaller's
    # arguments.
    cp "$drive_c/windows/system32/reg.exe" "$default_folder/uninstall.exe"
    remember_state before
    code=$(admin "$(winepath -w "$newer_setup")" /S "/D=${other_folder_windows% *}" "${other_folder_windows#* }")
    expect_code "$exit_earlier_not_removed" "the newer installer over an uninstaller that fails"
    expect_state before "the newer installer, refused,"
    [ "$(installed_version)" = "$older_version" ] || fail "the entry no longer registers version $older_version"
    report "the newer setup.exe /S /D=$other_folder_windows over an older whose uninstaller fails" \
        "exit code $code; the older's files, entry and shortcut as they were, nothing in $other_folder_windows"
fi
echo "smoke: PASS (screenshots in $shots; the cases in $shots/cases.txt)"
