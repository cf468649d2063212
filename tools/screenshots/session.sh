# One run of the program under an Xvfb of its own, for the screenshot scripts beside this one
# (sourced, not run). Each run gets its own profile, runtime and data folders, so that the
# player's profile and log of games are never touched.
#   start_corvane PROGRAM SCALE PROFILE   the profile's text; exports DISPLAY, sets MAIN_WINDOW;
#                                         a script's own prepare_data, when it has one, is
#                                         called with the data folder before the program runs
#                                         (SCREEN=WxH, when set, is the X screen's size)
#   new_game_by_number NUMBER             File, New Game (by Number), typed as a player would
#                                         (NEW_GAME_TITLE, when set, is its dialog's title in
#                                         the language the program shows)
#   stop_corvane
WORK=$(mktemp -d /tmp/corvane-screenshot.XXXXXX)
XVFB_PID=
APP_PID=
MAIN_WINDOW=
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

start_corvane() {
    local program=$1 scale=$2 profile=$3 number=
    # The server picks a free display itself and writes its number to fd 3, so that runs side
    # by side never race for one; -noreset keeps it up while xdotool's clients come and go.
    rm -f "$WORK/display"
    Xvfb -displayfd 3 -screen 0 "${SCREEN:-$((1024 * scale))x$((768 * scale))}x24" \
        -nolisten tcp -noreset 3>"$WORK/display" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 600); do
        [ -s "$WORK/display" ] && number=$(tr -d '\n' <"$WORK/display") && break
        sleep 0.05
    done
    [ -n "$number" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$number"
    rm -rf "$WORK/cfg" "$WORK/run" "$WORK/data"
    mkdir -p "$WORK/cfg/Corvane" "$WORK/run" "$WORK/data" && chmod 700 "$WORK/run"
    printf '%s\n' "$profile" >"$WORK/cfg/Corvane/Corvane.ini"
    if declare -F prepare_data >/dev/null; then prepare_data "$WORK/data"; fi
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale XDG_CONFIG_HOME="$WORK/cfg" \
        XDG_DATA_HOME="$WORK/data" XDG_RUNTIME_DIR="$WORK/run" XDG_CACHE_HOME="$WORK/cache" \
        "$program" >/dev/null 2>&1 &
    APP_PID=$!
    # "Corvane Solitaire", "Corvane Solitär": the title in the language the program shows.
    MAIN_WINDOW=$(xdotool search --sync --name '^Corvane Solit' | head -1)
}

new_game_by_number() {
    local dialog
    xdotool windowfocus --sync "$MAIN_WINDOW"
    xdotool key ctrl+g
    dialog=$(xdotool search --sync --name "${NEW_GAME_TITLE:-^New Game by Number}" | head -1)
    xdotool windowfocus --sync "$dialog"
    xdotool key Tab Tab ctrl+a type "$1"
    xdotool key Return
    sleep 1
}

stop_corvane() {
    kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=
    kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null || true; XVFB_PID=
}
