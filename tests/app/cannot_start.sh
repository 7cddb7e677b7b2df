#!/usr/bin/env bash
# Usage: cannot_start.sh PROGRAM
# Without a display, or without its baked assets, the real program says so in one line and fails.
set -euo pipefail

XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# expect_refusal PROGRAM REASON
expect_refusal() {
    local said status=0
    said=$(timeout 30 "$1" 2>&1 >/dev/null) || status=$?
    if ((status != 1)) || [[ $said != "gravelark: $2"* || $said == *$'\n'* ]]; then
        echo "Expected status 1 and \"$2\" in one line; got status $status and: $said" >&2
        exit 1
    fi
}

expect_refusal "$1" "cannot open a display"

# A program looks for its assets beside the folder that it is in.
install -D "$1" "$XDG_DATA_HOME/bin/gravelark"
expect_refusal "$XDG_DATA_HOME/bin/gravelark" "the baked assets are missing"
