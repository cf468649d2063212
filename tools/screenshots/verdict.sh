#!/usr/bin/env bash
# The verdict pane and its sentence once a move has lost a winnable game: game 3 in a
# 900 x 720 main window, four moves dragged as a player makes them (auto-play sends cards home
# in between), the fourth of which loses the game, then Hint.
#   tools/screenshots/verdict.sh <corvane> <out.png>
set -euo pipefail
CORVANE=$1
OUT=$2
. "$(dirname "$0")/session.sh"

start_corvane "$CORVANE" 1 "$(printf '%s\n' '[GENERAL]' VIEW_STATE=1 WIN_LEFT=0 WIN_TOP=0 \
    WIN_RIGHT=900 WIN_BOTTOM=720 CHILD_WIN_LEFT=0 CHILD_WIN_TOP=0 CHILD_WIN_RIGHT=880 \
    CHILD_WIN_BOTTOM=640 AUTOPLAYANIM=0 SOUND=0)"
new_game_by_number 3
# A drag from one point of the screen to another, with the button held in between.
drag() {
    xdotool mousemove "$1" "$2" mousedown 1
    sleep 0.2
    xdotool mousemove $((($1 + $3) / 2)) $((($2 + $4) / 2))
    sleep 0.1
    xdotool mousemove "$3" "$4"
    sleep 0.2
    xdotool mouseup 1
    sleep 1.2
}
drag 524 360 287 130  # the 6 of Hearts to a free workspace
drag 287 360 524 130  # the 3 of Diamonds to the other
drag 208 360 129 330  # the Jack of Clubs onto the Queen of Clubs
drag 50 360 445 360   # the Queen of Diamonds onto the King of Diamonds: lost
sleep 1
xdotool windowfocus --sync "$MAIN_WINDOW"
xdotool key h
sleep 0.5
import -window root -crop 900x720+0+0 "$OUT"
