#!/usr/bin/env bash
# With no display the game says so in one line and ends with status 1. Usage: no-display.sh GAME
set -uo pipefail
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$1" 2>&1)
status=$?
printf '%s\n' "$output"
if ((status != 1)); then
    echo "It ended with status $status" >&2
    exit 1
fi
if [[ $(wc -l <<<"$output") != 1 || $output != *" error There is no display to open a window on." ]]; then
    echo "It did not say, in one line, that there is no display" >&2
    exit 1
fi
