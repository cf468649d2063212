#!/usr/bin/env bash
# Start-up with Fit Cards to Window and a card theme against start-up without, both with the
# same ten saved games (large deck) under the offscreen platform, exec to first paint and a
# normal exit; and the peak resident memory of each. The theme's decks come from the disk
# cache after the first run, as they do for a player.
#   bench/cards/startup.sh [BUILD_DIR] [THEME_FILE]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
THEME=${2:-/usr/share/carddecks/svg-oxygen/oxygen.svgz}
RUNS=${RUNS:-30}
WORK=$(mktemp -d /tmp/corvane-cards-startup.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/runtime" && chmod 700 "$WORK/runtime"

"$BUILD/bench/startup/corvane_startup_profile" "$WORK/plain.ini" 1 10 150
cp "$WORK/plain.ini" "$WORK/fitted.ini"
printf '[EXTRAS]\nSHOW_VERDICT=1\nWINNABLE_ONLY=0\nFOUR_COLOUR=0\nFIT_CARDS=1\nCARD_THEME=%s\n' \
    "$THEME" >>"$WORK/fitted.ini"
printf '%s\n' '#!/bin/sh' "rm -rf \"$WORK/config-\$1\" && mkdir -p \"$WORK/config-\$1/Corvane\"" \
    "cp \"$WORK/\$1.ini\" \"$WORK/config-\$1/Corvane/Corvane.ini\"" >"$WORK/prepare"
chmod +x "$WORK/prepare"
run() { # case
    echo "env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$WORK/runtime" \
        "XDG_CONFIG_HOME=$WORK/config-$1 XDG_DATA_HOME=$WORK/data-$1 XDG_CACHE_HOME=$WORK/cache" \
        "CORVANE_EXIT_AFTER_FIRST_PAINT=1 $BUILD/app/corvane"
}
# The first run fills the disk cache.
"$WORK/prepare" fitted && $(run fitted) >/dev/null 2>&1
hyperfine -N --warmup 3 --runs "$RUNS" --export-json "$WORK/times.json" \
    --prepare "$WORK/prepare plain" -n plain "$(run plain)" \
    --prepare "$WORK/prepare fitted" -n fitted "$(run fitted)" >/dev/null
python3 - "$WORK/times.json" <<'PY'
import json, sys
r = {x["command"]: x["median"] * 1000 for x in json.load(open(sys.argv[1]))["results"]}
print(f"start-up: plain {r['plain']:.1f} ms, fitted with a theme {r['fitted']:.1f} ms, "
      f"{r['fitted'] / r['plain']:.3f}x")
PY
for c in plain fitted; do
    for _ in 1 2 3 4 5; do
        "$WORK/prepare" $c
        /usr/bin/time -f %M $(run $c) 2>&1 >/dev/null | tail -1
    done | sort -n | sed -n 3p | awk -v c=$c '{ printf "peak memory %s: %.1f MB\n", c, $1 / 1024 }'
done
