#!/bin/sh
# Runs a test program as it runs beside a screen reader: in an X server of its own, on a
# session bus with the desktop's accessibility bus, so that Qt's accessibility is active
# and its events are delivered.
#   with_screen_reader_bus.sh <program> [arguments]
set -eu
tmp=$(mktemp -d)
chmod 700 "$tmp"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$tmp"' EXIT
for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    sleep 0.05
done
display=$(tr -d '\n' <"$tmp/display")
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
env -u WAYLAND_DISPLAY DISPLAY=":$display" XDG_RUNTIME_DIR="$tmp" HOME="$tmp" \
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    dbus-run-session -- sh -c '/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
"$@"
status=$?
kill $launcher 2>/dev/null || true
exit $status' sh "$@"
