#!/usr/bin/env bash
# The README's picture: game #22510 and game #1 cascaded in a 1024 x 768 main window under its
# own Xvfb, no window manager.
#   tools/screenshots/readme.sh <corvane> <out.png>
set -euo pipefail
CORVANE=$1
OUT=$2
WORK=$(mktemp -d /tmp/corvane-readme.XXXXXX)
XVFB_PID=
APP_PID=
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
for n in $(seq 90 140); do
    [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ] && break
done
export DISPLAY=":$n"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
sleep 1
mkdir -p "$WORK/cfg/Corvane" "$WORK/run" "$WORK/data" && chmod 700 "$WORK/run"
# Game windows large enough for the whole large-deck table.
cat >"$WORK/cfg/Corvane/Corvane.ini" <<'PROFILE'
[GENERAL]
VIEW_STATE=1
WIN_LEFT=0
WIN_TOP=0
WIN_RIGHT=1024
WIN_BOTTOM=768
CHILD_WIN_LEFT=0
CHILD_WIN_TOP=0
CHILD_WIN_RIGHT=818
CHILD_WIN_BOTTOM=560
PROFILE
QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$WORK/cfg" XDG_DATA_HOME="$WORK/data" \
    XDG_RUNTIME_DIR="$WORK/run" "$CORVANE" >/dev/null 2>&1 &
APP_PID=$!
w=$(xdotool search --sync --name '^Corvane Solitaire' | head -1)
for number in 22510 1; do
    xdotool windowfocus --sync "$w"
    xdotool key ctrl+g
    dialog=$(xdotool search --sync --name '^New Game by Number' | head -1)
    xdotool windowfocus --sync "$dialog"
    xdotool key Tab Tab ctrl+a type "$number"
    xdotool key Return
    sleep 1
done
# Window, Cascade: both games in view, #1 in front. The verdict pane has decided by then.
xdotool windowfocus --sync "$w"
xdotool key alt+w
sleep 0.5
xdotool key c
sleep 1
import -window root "$OUT"
