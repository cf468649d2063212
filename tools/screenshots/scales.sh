#!/usr/bin/env bash
# The same table at scales 1 and 2, for docs/: game 1 by number in a game window under its
# own Xvfb, once with QT_SCALE_FACTOR=1 (1024 x 768) and once with 2 (2048 x 1536).
#   tools/screenshots/scales.sh <corvane> <out folder> [<corvane before>]
# writes <out>/table-scale-1.png and table-scale-2.png (the game window), and
# <out>/scale-1-and-2.png: the same cards cropped from both, side by side, the scale-1 crop
# first at its own size, then as a scale of 2 blows it up, then at scale 2. With a third
# program, that one's scale-2 crop stands in for the blown-up one.
set -euo pipefail
CORVANE=$1
OUT=$2
BEFORE=${3:-}
. "$(dirname "$0")/session.sh"

# shot PROGRAM SCALE FILE: the client area of game 1's window, 560 x 380 table pixels.
shot() {
    local program=$1 scale=$2 file=$3
    start_corvane "$program" "$scale" "$(printf '%s\n' '[GENERAL]' VIEW_STATE=1 WIN_LEFT=0 WIN_TOP=0 \
        WIN_RIGHT=1000 WIN_BOTTOM=740 CARD_BACK=1)"
    new_game_by_number 1
    import -window root "$WORK/root.png"
    # The game window's client area starts at the first block of table green.
    local origin
    origin=$(convert "$WORK/root.png" -fill black +opaque 'rgb(0,128,0)' -fill white -opaque 'rgb(0,128,0)' \
        -morphology Erode Square:4 -format '%@' info: | sed 's/.*+\([0-9]*\)+\([0-9]*\)$/\1 \2/')
    read -r ox oy <<<"$origin"
    convert "$WORK/root.png" -crop "$((560 * scale))x$((380 * scale))+$((ox - 4))+$((oy - 4))" +repage "$file"
    stop_corvane
}

mkdir -p "$OUT"
shot "$CORVANE" 1 "$OUT/table-scale-1.png"
shot "$CORVANE" 2 "$OUT/table-scale-2.png"
# The cards of columns 8 to 10 and the first homes: table pixels (0, 0) to (240, 300).
convert "$OUT/table-scale-1.png" -crop 240x300+0+0 +repage "$WORK/one.png"
convert "$OUT/table-scale-2.png" -crop 480x600+0+0 +repage "$WORK/two.png"
if [ -n "$BEFORE" ]; then
    shot "$BEFORE" 2 "$WORK/before.png"
    convert "$WORK/before.png" -crop 480x600+0+0 +repage "$WORK/blown.png"
else
    convert "$WORK/one.png" -filter point -resize 200% "$WORK/blown.png"
fi
convert -background '#404040' -bordercolor '#404040' "$WORK/one.png" "$WORK/blown.png" "$WORK/two.png" \
    -gravity north -splice 0x0 -border 8 +append "$OUT/scale-1-and-2.png"
