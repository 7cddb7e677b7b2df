#!/usr/bin/env bash
# Usage: xvfb-run -a comes_up.sh PROGRAM
# Starts a real program on a machine without an audio device, clicks in its window, and quits it. Nothing
# may be printed on the way, but by the debug program.
set -euo pipefail

XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_AUDIODRIVER=absent http_proxy=http://127.0.0.1:9
unset WAYLAND_DISPLAY

terminal=$XDG_DATA_HOME/terminal
# The editor works under the directory that it is started in.
env --chdir "$XDG_DATA_HOME" "$(realpath "$1")" >"$terminal" 2>&1 &
program=$!
trap 'kill -KILL $program 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Gravelark') || fail "No window opened."

# Long enough to get past the entry and loading screens, to where the music starts.
for _ in 1 2 3 4; do
    xdotool mousemove --window "$window" 400 200 click 1
    sleep 1
    kill -0 $program || fail "The program ended by itself."
done

kill -TERM $program
wait $program || fail "The program quit with status $?."
# Only the debug program talks on the terminal.
[[ $1 == *-debug || ! -s $terminal ]] || fail "It printed: $(<"$terminal")"
