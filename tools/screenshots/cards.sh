#!/usr/bin/env bash
# The cards fitted to the window at 1920 x 1080: game #22510 maximised in the maximised main
# window with the built-in cards and with two installed themes, the Card Theme dialog, and
# four games tiled. No window manager: the profile maximises both windows.
#   tools/screenshots/cards.sh <corvane> <out folder>
set -euo pipefail
CORVANE=$1
OUT=$2
SCREEN=1920x1080
. "$(dirname "$0")/session.sh"

profile() { # FIT THEME-FILE CHILD-STATE [DECK-SIZE]
    printf '%s\n' '[GENERAL]' "DECK_SIZE=${4:-1}" VIEW_STATE=3 WIN_LEFT=0 WIN_TOP=0 WIN_RIGHT=1920 \
        WIN_BOTTOM=1080 \
        "CHILD_VIEW_STATE=$3" CHILD_WIN_LEFT=0 CHILD_WIN_TOP=0 CHILD_WIN_RIGHT=900 \
        CHILD_WIN_BOTTOM=500 '[EXTRAS]' "FIT_CARDS=$1" "CARD_THEME=$2"
}

shot() { # PROFILE NAME
    start_corvane "$CORVANE" 1 "$1"
    new_game_by_number 22510
    sleep 1.5
    import -window root "$OUT/$2"
    stop_corvane
}

shot "$(profile 1 '' 3)" fit-1920-built-in.png
shot "$(profile 1 /usr/share/carddecks/svg-oxygen/oxygen.svgz 3)" fit-1920-oxygen.png
shot "$(profile 1 /usr/share/aisleriot/cards/anglo.svgz 3)" fit-1920-anglo.png

# The dialog, over the fitted table, once every theme has been looked at.
start_corvane "$CORVANE" 1 "$(profile 1 /usr/share/carddecks/svg-oxygen/oxygen.svgz 3)"
new_game_by_number 22510
xdotool windowfocus --sync "$MAIN_WINDOW"
xdotool key alt+o t
sleep 3
import -window root "$OUT/card-theme-dialog.png"
stop_corvane

# Four games, Window > Tile, on the small deck: each window fits its cards to its tile.
start_corvane "$CORVANE" 1 "$(profile 1 '' 1 0)"
for n in 1 2 3 22510; do new_game_by_number "$n"; done
xdotool windowfocus --sync "$MAIN_WINDOW"
xdotool key alt+w
sleep 0.5
xdotool key t
sleep 2
import -window root "$OUT/fit-tile-four.png"
