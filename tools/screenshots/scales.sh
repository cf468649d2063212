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
WORK=$(mktemp -d /tmp/corvane-scales.XXXXXX)
XVFB_PID=
APP_PID=
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# shot PROGRAM SCALE FILE: the client area of game 1's window, 560 x 380 table pixels.
shot() {
    local program=$1 scale=$2 file=$3 n
    for n in $(seq 90 140); do
        [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ] && break
    done
    Xvfb ":$n" -screen 0 "$((1024 * scale))x$((768 * scale))x24" -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    sleep 1
    rm -rf "$WORK/cfg" "$WORK/run" && mkdir -p "$WORK/cfg/Corvane" "$WORK/run" && chmod 700 "$WORK/run"
    printf '[GENERAL]\nVIEW_STATE=1\nWIN_LEFT=0\nWIN_TOP=0\nWIN_RIGHT=1000\nWIN_BOTTOM=740\nCARD_BACK=1\n' \
        >"$WORK/cfg/Corvane/Corvane.ini"
    DISPLAY=":$n" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale XDG_CONFIG_HOME="$WORK/cfg" \
        XDG_RUNTIME_DIR="$WORK/run" "$program" >/dev/null 2>&1 &
    APP_PID=$!
    local w
    w=$(DISPLAY=":$n" xdotool search --sync --name '^Corvane Solitaire' | head -1)
    DISPLAY=":$n" xdotool windowfocus --sync "$w"
    DISPLAY=":$n" xdotool key ctrl+g
    sleep 0.5
    DISPLAY=":$n" xdotool key Tab Tab ctrl+a type 1
    DISPLAY=":$n" xdotool key Return
    sleep 1
    DISPLAY=":$n" import -window root "$WORK/root.png"
    # The game window's client area starts at the first block of table green.
    local origin
    origin=$(convert "$WORK/root.png" -fill black +opaque 'rgb(0,128,0)' -fill white -opaque 'rgb(0,128,0)' \
        -morphology Erode Square:4 -format '%@' info: | sed 's/.*+\([0-9]*\)+\([0-9]*\)$/\1 \2/')
    read -r ox oy <<<"$origin"
    convert "$WORK/root.png" -crop "$((560 * scale))x$((380 * scale))+$((ox - 4))+$((oy - 4))" +repage "$file"
    kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=
    kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null || true; XVFB_PID=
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
