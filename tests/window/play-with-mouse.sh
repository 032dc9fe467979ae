#!/usr/bin/env bash
# Plays the first level in a real window, with real mouse events, from the logo to the win screen, and then resizes the
# window and plays the second. Usage: xvfb-run play-with-mouse.sh BIN_FOLDER
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null; wait; rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null

fail() {
    echo "$1" >&2
    cat "$work/log" >&2
    exit 1
}

# Repeats a command until it succeeds. Nothing here depends on how fast the machine is.
eventually() {
    for ((end = SECONDS + 240; SECONDS < end; )); do
        kill -0 "$game" || fail "The game ended"
        if "$@"; then return; fi
        sleep 0.3
    done
    fail "Never happened: $*"
}

click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.05 click 1; }

# The filled button of a screen is the only large aqua thing on it.
aqua_at() {
    [[ $(import -window "$window" -crop "1x1+$1+$2" -format '%[fx:g > 0.7 && r < 0.6]' info:) == 1 ]]
}

# Reads a copy, so that the running game keeps its save to itself.
stored() {
    rm -rf "$work/copy" && cp -r "$work/data" "$work/copy" 2>/dev/null &&
        "$bin/playtest" --data "$work/copy" <<<"expect prefs.$1 $2" | grep -q '"ok":true'
}

# A player who knows the tutorial and has signed in, with plenty of balls and only breakable glass.
mkdir -p "$work/data/Config/Json"
echo '{"dataMaps": [{"id": 1, "small_level_1": 1, "bullet": 500}, {"id": 2, "small_level_1": 1, "bullet": 500}]}' \
    >"$work/data/Config/Json/NewLevelConfig.json"
echo '{"dataMaps": [{"id": 1, "c_1_hit": "1,1,1", "c_1_speed": 40}]}' >"$work/data/Config/Json/SmallLevelConfig.json"
{
    for guide in {1..17}; do echo "store key_guide$guide 1"; done
    echo "call PlayerData.ReceiveAward"
} | "$bin/playtest" --data "$work/data" --now "$(date -d tomorrow '+%F %T')" >/dev/null

# "X Y" of a point on a button, left of its caption, found by a rehearsal at that screen size.
spot() {
    rm -rf "$work/copy" && cp -r "$work/data" "$work/copy"
    printf '%s\n' "until buttons HomePanel.OnClickedPlay" "wait 1" buttons "tap HomePanel.OnClickedPlay" \
        "until playing true" "autoplay careful" "wait 8" buttons |
        "$bin/playtest" --data "$work/copy" --size "$1" --sdk scripted |
        grep -o "\"handler\":\"$2\"[^}]*" | sed 's/.*"rect":\[\(.*\)\].*/\1/' |
        awk -F, '{ print int($1 + $3 / 7), int($2 + $4 / 2) }'
}
read -ra play <<<"$(spot 576x1024 HomePanel.OnClickedPlay)"
read -ra next <<<"$(spot 576x1024 NewGamePanel.OnClickedNext)"
read -ra small_next <<<"$(spot 432x600 NewGamePanel.OnClickedNext)"

"$bin/glassrings" --data "$work/data" --size 576x1024 --lang English 2>"$work/log" &
game=$!
find_window() { window=$(xdotool search --onlyvisible --name '^Glass Rings$'); }
eventually find_window

fire_until_won() { click "$2" "$3" && stored key_new_curlevelid "$1"; }
gone_from() { ! aqua_at "$1" "$2"; }
# Play is pressed once, as soon as it can be seen through the fading logo.
eventually aqua_at "${play[@]}"
click "${play[@]}"
eventually gone_from "${play[@]}"
eventually fire_until_won 1 288 500
eventually aqua_at "${next[@]}"

xdotool windowsize "$window" 432 600
eventually aqua_at "${small_next[@]}"
eventually fire_until_won 2 "${small_next[@]}"

if grep ' error ' "$work/log"; then fail "The game logged errors"; fi
