#!/bin/sh
# Runs the listening test in a session of its own: a private runtime folder and home, an X
# server, a session bus; afterwards nothing the session started may be left running.
# usage: listen.sh TEST_EXECUTABLE PROGRAM SPEECH_OUTPUT_DIR
set -eu
test_executable=$1
program=$2
speech_output=$3

# Orca will not start beside another Orca of the same user, whatever its session: one listening
# session of a user at a time on the machine, the others waiting their turn.
exec 9>>"${TMPDIR:-/tmp}/emk-listening-$(id -u).lock"
flock 9

work=$(mktemp -d "${TMPDIR:-/tmp}/emk-listening.XXXXXX")
# Every process of the session carries this in its environment.
export EMK_LISTENING_SESSION="$work"
marker=EMK_LISTENING_SESSION=$work

# The processes still running with the session's marker, one pid a line.
left_running() {
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" != $$ ] || continue
        if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "$marker"; then
            echo "$pid"
        fi
    done
}

finish() {
    status=$?
    # The session bus is gone by now; what it started ends on its own, soon after.
    waited=0
    while [ -n "$(left_running)" ] && [ $waited -lt 100 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    leftovers=$(left_running)
    if [ -n "$leftovers" ]; then
        echo "listen.sh: left running after the session:" >&2
        for pid in $leftovers; do
            { tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null >&2 || :
            echo >&2
            kill "$pid" 2>/dev/null || :
        done
        status=1
    fi
    rm -rf "$work"
    exit $status
}
trap finish EXIT

mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
export XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache"
# No dconf daemon, no real settings: the session's settings live and die in memory.
export GSETTINGS_BACKEND=memory
# Orca's own windows are not read to itself.
export NO_AT_BRIDGE=1
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export EMK_PROGRAM="$program" EMK_SPEECH_OUTPUT_DIR="$speech_output"
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY

xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- "$test_executable" -maxwarnings 0
