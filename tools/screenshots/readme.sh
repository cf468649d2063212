#!/usr/bin/env bash
# The README's picture: game #22510 and game #1 cascaded in a 1024 x 768 main window under its
# own Xvfb, no window manager.
#   tools/screenshots/readme.sh <corvane> <out.png>
set -euo pipefail
CORVANE=$1
OUT=$2
. "$(dirname "$0")/session.sh"

# Game windows large enough for the whole large-deck table.
start_corvane "$CORVANE" 1 "$(printf '%s\n' '[GENERAL]' VIEW_STATE=1 WIN_LEFT=0 WIN_TOP=0 \
    WIN_RIGHT=1024 WIN_BOTTOM=768 CHILD_WIN_LEFT=0 CHILD_WIN_TOP=0 CHILD_WIN_RIGHT=818 \
    CHILD_WIN_BOTTOM=560)"
new_game_by_number 22510
new_game_by_number 1
# Window, Cascade: both games in view, #1 in front. The verdict pane has decided by then.
xdotool windowfocus --sync "$MAIN_WINDOW"
xdotool key alt+w
sleep 0.5
xdotool key c
sleep 1
import -window root "$OUT"
