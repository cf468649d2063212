#!/usr/bin/env bash
# The Statistics window's three chart tabs over a prepared log of GAMES games, ending on
# 25 December 2026: one PNG per tab, <prefix>-win-rate.png, -streaks.png and -moves.png.
#   tools/screenshots/statistics.sh <corvane> <games> <prefix>
# With LANGUAGE=de or fr in the environment the window is shown in that language.
set -euo pipefail
CORVANE=$1
GAMES=$2
PREFIX=$3
. "$(dirname "$0")/session.sh"

# A log of the first schema, which the program brings up to date when it opens it.
prepare_data() {
    mkdir -p "$1/Corvane"
    python3 - "$1/Corvane/games.sqlite" "$GAMES" <<'PY'
import datetime, random, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE games (id INTEGER PRIMARY KEY, game_number INTEGER NOT NULL, "
           "dealt_at INTEGER, ended_at INTEGER, outcome INTEGER NOT NULL DEFAULT 0, "
           "moves INTEGER NOT NULL DEFAULT 0, undos INTEGER NOT NULL DEFAULT 0, "
           "seconds_played INTEGER NOT NULL DEFAULT 0)")
db.execute("PRAGMA user_version=1")
games = int(sys.argv[2])
random.seed(25)
end = datetime.datetime(2026, 12, 25, 21, 0).timestamp()
for i in range(games):
    ended = int(end - (games - 1 - i) * 5.3 * 3600)
    won = games == 1 or random.random() < 0.62
    outcome = 1 if won else random.choice([2, 3])
    moves = random.randint(85, 190) if won else random.randint(10, 80)
    db.execute("INSERT INTO games (game_number, dealt_at, ended_at, outcome, moves, undos, "
               "seconds_played) VALUES (?, ?, ?, ?, ?, ?, ?)",
               (random.randint(1, 32000), ended - 400, ended, outcome, moves,
                random.randint(0, 6), 390))
db.commit()
PY
}

PROFILE=$(printf '%s\n' '[GENERAL]' VIEW_STATE=1 WIN_LEFT=0 WIN_TOP=0 WIN_RIGHT=1024 WIN_BOTTOM=768)
start_corvane "$CORVANE" 1 "$PROFILE"
xdotool windowfocus --sync "$MAIN_WINDOW"
# The Help menu's letter, Statistics' letter, the window's title and its tabs' letters.
case "${LANGUAGE:-}" in
    de) KEYS=(alt+h t '^Statistik$' g:win-rate r:streaks z:moves) ;;
    fr) KEYS=(alt+a t '^Statistiques$' v:win-rate r:streaks c:moves) ;;
    *) KEYS=(alt+h s '^Statistics$' w:win-rate t:streaks m:moves) ;;
esac
xdotool key "${KEYS[0]}"
sleep 0.5
xdotool key "${KEYS[1]}"
DIALOG=$(xdotool search --sync --name "${KEYS[2]}" | head -1)
xdotool windowfocus --sync "$DIALOG"
sleep 1
for tab in "${KEYS[@]:3}"; do
    xdotool key "alt+${tab%%:*}"
    sleep 0.7
    import -window "$DIALOG" "$PREFIX-${tab#*:}.png"
done
