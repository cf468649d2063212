#!/usr/bin/env bash
# The main window in another language: game #22510 in a 1024 x 768 main window with the
# Options menu open, under its own Xvfb, no window manager.
#   tools/screenshots/language.sh <corvane> <language, as LANGUAGE takes it> <out.png>
set -euo pipefail
CORVANE=$1
export LANGUAGE=$2
OUT=$3
. "$(dirname "$0")/session.sh"

start_corvane "$CORVANE" 1 "$(printf '%s\n' '[GENERAL]' VIEW_STATE=1 WIN_LEFT=0 WIN_TOP=0 \
    WIN_RIGHT=1024 WIN_BOTTOM=768 CHILD_WIN_LEFT=0 CHILD_WIN_TOP=0 CHILD_WIN_RIGHT=818 \
    CHILD_WIN_BOTTOM=560)"
case "$LANGUAGE" in
    de) NEW_GAME_TITLE='^Neues Spiel nach Nummer' ;;
    fr) NEW_GAME_TITLE='^Nouvelle partie par numéro' ;;
esac
new_game_by_number 22510
# Options: its mnemonic is o in German and in French alike.
xdotool windowfocus --sync "$MAIN_WINDOW"
xdotool key alt+o
sleep 1
import -window root "$OUT"
