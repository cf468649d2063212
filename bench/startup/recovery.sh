#!/usr/bin/env bash
# Start-up with ten games of 150 steps brought back from the journal of a run that did not end
# cleanly, against the same ten games reopened from the profile, each run ended after its first
# paint (offscreen). The journal is the profile's ten games under the journal's header, as a
# run killed just after its first change leaves it. Rounds of hyperfine over both cases in
# turn; per case the median of the rounds' medians.
#
#   bench/startup/recovery.sh [BUILD_DIR]      ROUNDS=10 RUNS=5 (the defaults)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
ROUNDS=${ROUNDS:-10}
RUNS=${RUNS:-5}
cmake --build "$BUILD" --target corvane corvane_startup_profile >/dev/null
WORK=$(mktemp -d /tmp/corvane-recovery.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/runtime" && chmod 700 "$WORK/runtime"
"$BUILD/bench/startup/corvane_startup_profile" "$WORK/ten.ini" 1 10 150
python3 - "$WORK/ten.ini" "$WORK/journal.ini" <<'PY'
import sys
text = open(sys.argv[1]).read()
games = text[text.index("[GAME1]"):]
head = ("[JOURNAL]\nVERSION=1\nGAMES=10\nACTIVE=10\nGAMES_WON=0\nGAMES_LOST=0\n"
        "CUR_STREAK=0\nWIN_STREAK=0\nLOSS_STREAK=0\n\n")
open(sys.argv[2], "w").write(head + games)
PY
# prepare CASE: a fresh profile, and for "journal" the journal beside it.
cat >"$WORK/prepare" <<SH
#!/bin/sh
set -e
rm -rf "$WORK/config" "$WORK/state"
mkdir -p "$WORK/config/Corvane" "$WORK/state/Corvane"
cp "$WORK/ten.ini" "$WORK/config/Corvane/Corvane.ini"
[ "\$1" = profile ] || cp "$WORK/journal.ini" "$WORK/state/Corvane/journal.ini"
SH
chmod +x "$WORK/prepare"
run="env XDG_RUNTIME_DIR=$WORK/runtime XDG_CONFIG_HOME=$WORK/config XDG_STATE_HOME=$WORK/state"
run="$run XDG_DATA_HOME=$WORK/data CORVANE_EXIT_AFTER_FIRST_PAINT=1 QT_QPA_PLATFORM=offscreen"
run="$run $BUILD/app/corvane"
# The journal case must bring the games back: its exit saves ten and removes the journal.
"$WORK/prepare" journal && $run >/dev/null 2>&1
grep -q '^GAMES_IN_PROGRESS=10$' "$WORK/config/Corvane/Corvane.ini" &&
    [ ! -e "$WORK/state/Corvane/journal.ini" ] || { echo "the journal was not recovered" >&2; exit 1; }
for round in $(seq "$ROUNDS"); do
    order=(profile journal)
    [ $((round % 2)) -eq 0 ] && order=(journal profile)
    for c in "${order[@]}"; do
        hyperfine -N --runs "$RUNS" --warmup 1 --prepare "$WORK/prepare $c" \
            --export-json "$WORK/$c-$round.json" "$run" >/dev/null 2>&1
    done
done
python3 - "$WORK" "$ROUNDS" <<'PY'
import json, statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])
med = {c: statistics.median(json.load(open(f"{work}/{c}-{r}.json"))["results"][0]["median"]
                            for r in range(1, rounds + 1)) for c in ("profile", "journal")}
print(f"ten games from the profile {med['profile'] * 1000:.1f} ms, from the journal "
      f"{med['journal'] * 1000:.1f} ms: {med['journal'] / med['profile']:.2f}x")
PY
