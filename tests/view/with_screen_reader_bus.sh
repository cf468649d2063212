#!/bin/sh
# Runs a test program as it runs beside a screen reader: in an X server of its own, on a
# session bus with the desktop's accessibility bus, so that Qt's accessibility is active
# and its events are delivered.
#   with_screen_reader_bus.sh <program> [arguments]
set -eu
tmp=$(mktemp -d)
chmod 700 "$tmp"
# The server picks a free display itself and writes its number to fd 3. -noreset: else the
# server starts over each time its last client leaves (the accessibility bus's helpers
# come and go on the display), dropping whatever client is connecting at that moment.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$tmp/display" \
    2>"$tmp/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$tmp"' EXIT
# Up to 30 s: a machine under load can be slow to start it.
for _ in $(seq 600); do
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
