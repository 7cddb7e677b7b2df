#!/usr/bin/env bash
# Usage: xvfb-run -a -s '-screen 0 1600x900x24' real_program.sh PROGRAM
# Plays the real game in its window with a mouse, quits it, and looks for the runs in its saved statistics.
# Then launches it once more. Neither launch may print anything.
set -euo pipefail

XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_AUDIODRIVER=dummy http_proxy=http://127.0.0.1:9
unset WAYLAND_DISPLAY
statistics=$XDG_DATA_HOME/gravelark/LocalStatisticsTracker
terminal=$XDG_DATA_HOME/terminal

"$1" >"$terminal" 2>&1 &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

# A counter of the saved statistics; 0 while there are none.
saved() {
    grep -soP "\"$1\": *\K[0-9]+" "$statistics" || echo 0
}

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Gravelark$') || fail "No window opened."

# In the window's 1280 x 720 pixels.
tap() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.5
}

# A first launch starts a run by itself, so the second run is one that a tap began. The statistics are saved
# when a run ends. Taps that come too early do no harm.
until (($(saved numberOfRound) >= 2)); do
    ((SECONDS < 90)) || fail "The taps did not lead through two runs."
    kill -0 $game || fail "The game ended by itself."
    tap 1216 59 # pause
    tap 640 564 # end the run
    tap 860 600 # play again
done

rm "$statistics"
kill -TERM $game
wait $game || fail "The game quit with status $?."
(($(saved numberOfRound) >= 2 && $(saved numberOfPlayTime) == 1)) || fail "Quitting did not save the runs."

"$1" >>"$terminal" 2>&1 &
game=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Gravelark$' >/dev/null || fail "No window opened again."
sleep 4 # to the menu
kill -TERM $game
wait $game || fail "The second launch quit with status $?."
[[ ! -s $terminal ]] || fail "The game printed: $(<"$terminal")"
