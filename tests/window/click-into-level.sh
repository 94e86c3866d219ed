#!/usr/bin/env bash
# Clicks a new player's way from the title into the first level, with real mouse events on $DISPLAY.
#
#     click-into-level.sh BUILD_FOLDER DATA_FOLDER
#
# The game must have been started on that data folder with `--social player.json`, and must log to the file
# `log` in it. Its window must have room for its full size.
set -euo pipefail
build=$1 data=$2
save=$data/ZumbaryKerfleShared.json
PATIENCE=300 # Seconds, for all of it, on a machine that is very busy.

# A run without a window finds out where the controls are.
mapfile -t places < <("$build/zumbary-playtest" script - --social "$(dirname "$0")/player.json" 2>/dev/null <<'END'
locate @BannerPlay
tap @BannerPlay
locate "Collect"
tap "Collect"
locate @land1
tap @land1
locate @level0
tap @level0
locate "Play"
tap "Play"
locate "Next"
END
)
((${#places[@]} == 6)) || { echo "The way to the first level has changed after ${#places[@]} steps" >&2 && exit 1; }
title=${places[0]} collect=${places[1]} island=${places[2]} medal=${places[3]} play=${places[4]} next=${places[5]}

window=$(timeout $PATIENCE xdotool search --sync --onlyvisible --name '^Zumbary Kerfle$')
xdotool windowfocus --sync "$window"

# Nothing here knows how long the game takes over a step. The places are clicked in turn, over and over,
# until a file shows that they have worked; the tutorial makes a click at the wrong moment harmless.
click_until() {
    local file=$1 text=$2 place
    shift 2
    until grep -qsF "$text" "$file"; do
        ((SECONDS < PATIENCE)) || { echo "Never found $text in $file" >&2 && exit 1; }
        for place; do
            # shellcheck disable=SC2086 # X and Y
            xdotool mousemove --window "$window" $place click 1
        done
    done
}

click_until "$save" '"m_iActiveTutorialStage": 1' "$title" # Also hurries the story.
click_until "$save" '"m_iActiveTutorialStage": 2' "$collect" "$island" "$medal" "$play"
click_until "$data/log" 'Level_Started {"level":1}' "$next"
click_until "$data/log" Tutorial_Input_Method "$next" # The level is on screen, and its lesson has begun.
