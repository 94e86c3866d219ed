#!/usr/bin/env bash
# Starts the game in a real window on a virtual screen, clicks into the first level, and quits it.
#
#     run.sh BUILD_FOLDER
set -euo pipefail
here=$(dirname "$0") build=$1

if [[ -z ${ON_VIRTUAL_SCREEN:-} ]]; then
    ON_VIRTUAL_SCREEN=1 exec xvfb-run --auto-servernum --server-args='-screen 0 900x1200x24 -noreset' "$0" "$@"
fi

data=$(mktemp -d)
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    "$build/zumbary" --data-dir "$data" --social "$here/player.json" 2>"$data/log" &
game=$!
"$here/click-into-level.sh" "$build" "$data" &
clicker=$!
trap 'kill $game $clicker 2>/dev/null || true; wait; cat "$data/log"; rm -r "$data"' EXIT

wait -n -p ended $game $clicker
[[ $ended == "$clicker" ]] || { echo "The game has quit by itself" >&2 && exit 1; }
kill $game
wait $game
echo "Reached the first level in $SECONDS s"
