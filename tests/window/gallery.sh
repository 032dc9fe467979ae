#!/usr/bin/env bash
# Each gallery scene draws a picture and logs no error, in a real window and without a display.
# Usage: xvfb-run gallery.sh BIN_FOLDER
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null

shows_something() { (($(identify -format %k "$1") > 200)); }

for scene in GalleryDrawing GalleryInterface GalleryMotion; do
    options=(--scene "$scene" --assets "$bin/../share/glassrings/fixtures" --size 576x1024 --data "$work/data")

    printf 'wait 1\nshot %s\n' "$work/shot.png" | env -u DISPLAY "$bin/playtest" --strict "${options[@]}"
    shows_something "$work/shot.png"

    "$bin/glassrings" "${options[@]}" 2>"$work/log" &
    game=$!
    end=$((SECONDS + 120))
    until import -window root "$work/window.png" && shows_something "$work/window.png"; do
        if ! kill -0 "$game" || ((SECONDS > end)); then
            echo "$scene shows nothing in its window" >&2
            cat "$work/log" >&2
            exit 1
        fi
        sleep 0.3
    done
    kill "$game"
    wait "$game"
    if grep ' error ' "$work/log"; then exit 1; fi
done
