#!/usr/bin/env bash
# Start-up of the whole program, from exec to the main window's first paint and a normal
# exit, against the floor of the toolkit (an empty 620 x 460 main window that quits after its
# first paint), under Xvfb and under the offscreen platform, in three cases:
#   none   no profile at all
#   ten    ten saved games of 150 steps to reopen (large deck)
#   small  the same ten games with the small deck (DECK_SIZE=0)
# and the references the targets are measured against, "frame": the floor's window with a
# menu bar, a toolbar, a status bar and an MDI area (for none), and "frame10": the same with
# ten empty game-sized sub-windows (for ten and small): what the toolkit alone costs for the
# same windows, so that the ratio is what the program adds.
# Every run gets a fresh copy of its profile in its own XDG_CONFIG_HOME, since the program
# rewrites the profile at exit; each case keeps its log of games in its own XDG_DATA_HOME, as a
# player's log stays from run to run, and its journal folder in its own XDG_STATE_HOME, so that
# no other program on the machine hands it a journal to recover. Times are whole-process medians
# (hyperfine); memory is the median peak resident size (/usr/bin/time -f %M).
#
#   bench/startup/run.sh [BUILD_DIR]      (default: build)
#   ROUNDS=10 RUNS=3 MEM_RUNS=5 bench/startup/run.sh /work/build-bench   (the defaults)
#
# The program is asked to quit after its first paint with CORVANE_EXIT_AFTER_FIRST_PAINT=1:
# its main window then closes itself once it has painted, a normal exit that saves the games.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" 2>/dev/null && pwd) || {
    echo "no build folder ${1:-$ROOT/build}: configure it first (cmake -S . -B build)" >&2
    exit 2
}
RUNS=${RUNS:-3}
ROUNDS=${ROUNDS:-10}
MEM_RUNS=${MEM_RUNS:-5}
# The size of the main window that the program opens on a first start (no profile): large
# enough for the whole large-deck table, within the screen (the offscreen screen is 800 x 800,
# our Xvfb 1024 x 768). The frame that "none" is measured against has it too; the ten-game
# profiles keep a 620 x 460 main window, as frame10 does.
FIRST_START_SIZE_offscreen=${FIRST_START_SIZE_offscreen:-790x713}
FIRST_START_SIZE_xcb=${FIRST_START_SIZE_xcb:-820x713}
# Each target is measured against the reference that does the same in the toolkit alone:
# none against frame, ten and small against frame10 (times and memory).
TARGET_NONE=1.10
TARGET_TEN=1.20
TARGET_MEM_MB=10

for tool in hyperfine Xvfb /usr/bin/time; do
    command -v "$tool" >/dev/null || {
        echo "missing $tool (apt-get install hyperfine xvfb time)" >&2
        exit 2
    }
done

# NO_BUILD=1 measures what is built already.
[ -n "${NO_BUILD:-}" ] ||
    cmake --build "$BUILD" --target corvane corvane_startup_floor corvane_startup_frame \
        corvane_startup_profile >/dev/null
# CORVANE names another build of the program to measure in its place.
CORVANE=${CORVANE:-$BUILD/app/corvane}

WORK=$(mktemp -d /tmp/corvane-startup.XXXXXX)
XVFB_PID=
cleanup() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
mkdir -p "$WORK/runtime" "$WORK/profiles"
chmod 700 "$WORK/runtime"

"$BUILD/bench/startup/corvane_startup_profile" "$WORK/profiles/ten.ini" 1 10 150
"$BUILD/bench/startup/corvane_startup_profile" "$WORK/profiles/small.ini" 0 10 150

# Our own X server on a free display, reachable only through its local socket.
DISPLAY_NUM=
for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
        DISPLAY_NUM=$n
        break
    fi
done
[ -n "$DISPLAY_NUM" ] || { echo "no free X display" >&2; exit 1; }
Xvfb ":$DISPLAY_NUM" -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$DISPLAY_NUM" ] && break
    sleep 0.1
done
[ -e "/tmp/.X11-unix/X$DISPLAY_NUM" ] || { echo "Xvfb did not start" >&2; exit 1; }

CASES=(floor frame frame10 none ten small)
program() { # case platform
    case $1 in
    floor) echo "$BUILD/bench/startup/corvane_startup_floor" ;;
    frame) eval "echo $BUILD/bench/startup/corvane_startup_frame 0 \$FIRST_START_SIZE_$2" ;;
    frame10) echo "$BUILD/bench/startup/corvane_startup_frame 10" ;;
    *) echo "$CORVANE" ;;
    esac
}
profile() { case $1 in ten | small) echo "$WORK/profiles/$1.ini" ;; *) echo "" ;; esac; }
platform_env() {
    case $1 in
    xcb) echo "QT_QPA_PLATFORM=xcb DISPLAY=:$DISPLAY_NUM" ;;
    offscreen) echo "QT_QPA_PLATFORM=offscreen" ;;
    esac
}
# The command of one run (no shell: hyperfine -N), and the script that lays its fresh
# configuration folder before it: prepare CASE [PROFILE].
run_command() { # platform case
    echo "env XDG_RUNTIME_DIR=$WORK/runtime XDG_CONFIG_HOME=$WORK/config-$2" \
        "XDG_DATA_HOME=$WORK/data-$2 XDG_STATE_HOME=$WORK/state-$2" \
        "CORVANE_EXIT_AFTER_FIRST_PAINT=1 $(platform_env "$1") timeout 30 $(program "$2" "$1")"
}
printf '%s\n' '#!/bin/sh' 'set -e' "rm -rf \"$WORK/config-\$1\"" "mkdir -p \"$WORK/config-\$1/Corvane\"" \
    "[ -z \"\$2\" ] || cp \"\$2\" \"$WORK/config-\$1/Corvane/Corvane.ini\"" >"$WORK/prepare"
chmod +x "$WORK/prepare"
prepare_command() { echo "$WORK/prepare $1 $(profile "$1")"; }

# One run of each case first: it must quit by itself, and reopen and save the games.
for c in none ten; do
    $(prepare_command "$c")
    rc=0
    # shellcheck disable=SC2046
    $(run_command offscreen "$c" | sed 's/timeout 30/timeout 10/') >/dev/null 2>&1 || rc=$?
    if [ "$rc" -eq 124 ]; then
        echo "corvane did not quit after its first paint: it needs to honour" \
            "CORVANE_EXIT_AFTER_FIRST_PAINT=1" >&2
        exit 1
    fi
    [ "$rc" -eq 0 ] || { echo "corvane ended with status $rc (case $c)" >&2; exit 1; }
    saved=$(sed -n 's/^GAMES_IN_PROGRESS=//p' "$WORK/config-$c/Corvane/Corvane.ini" 2>/dev/null)
    want=$([ "$c" = ten ] && echo 10 || echo 0)
    [ "$saved" = "$want" ] || {
        echo "case $c: the profile written at exit holds GAMES_IN_PROGRESS=${saved:-nothing}," \
            "not $want" >&2
        exit 1
    }
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Times: ROUNDS short rounds of hyperfine over all the cases side by side, in turning order,
# so that a change of machine load falls on every case alike; per case the median of the
# rounds' medians.
declare -A TIME MEM
for platform in offscreen xcb; do
    for round in $(seq "$ROUNDS"); do
        shift_by=$((round % ${#CASES[@]}))
        order=("${CASES[@]:$shift_by}" "${CASES[@]:0:$shift_by}")
        args=()
        for c in "${order[@]}"; do
            args+=(--prepare "$(prepare_command "$c")" --command-name "$c" "$(run_command "$platform" "$c")")
        done
        hyperfine -N --style none --warmup 1 --runs "$RUNS" \
            --export-csv "$WORK/$platform-$round.csv" "${args[@]}" >/dev/null 2>"$WORK/hyperfine.log" ||
            { cat "$WORK/hyperfine.log" >&2; exit 1; }
    done
    for c in "${CASES[@]}"; do
        TIME[$platform.$c]=$(for f in "$WORK/$platform"-*.csv; do
            awk -F, -v c="$c" '$1 == c { print $4 * 1000 }' "$f"
        done | median)
    done
done

# Peak resident memory, median of MEM_RUNS runs per case.
for platform in offscreen xcb; do
    for c in "${CASES[@]}"; do
        for _ in $(seq "$MEM_RUNS"); do
            $(prepare_command "$c")
            # shellcheck disable=SC2046
            /usr/bin/time -f %M -o "$WORK/mem" $(run_command "$platform" "$c") >/dev/null 2>&1
            cat "$WORK/mem"
        done | median >"$WORK/mem-median"
        MEM[$platform.$c]=$(cat "$WORK/mem-median")
    done
done

verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t) ? "ok" : "MISSED" }'; }
reference() { case $1 in none) echo frame ;; ten | small) echo frame10 ;; *) echo "" ;; esac; }
printf '%-10s %-7s %9s %8s %8s %7s %8s %9s %7s  %s\n' platform case "median ms" "x floor" "x ref" \
    target "peak MB" "over ref" target verdict
for platform in offscreen xcb; do
    floor_ms=${TIME[$platform.floor]}
    for c in "${CASES[@]}"; do
        ms=${TIME[$platform.$c]}
        kb=${MEM[$platform.$c]}
        ref=$(reference "$c")
        of_floor=$(awk -v a="$ms" -v b="$floor_ms" 'BEGIN { printf "%.2f", a / b }')
        of_ref="-" over="-" time_target="-" mem_target="-" v="reference"
        if [ -n "$ref" ]; then
            of_ref=$(awk -v a="$ms" -v b="${TIME[$platform.$ref]}" 'BEGIN { printf "%.2f", a / b }')
            over=$(awk -v a="$kb" -v b="${MEM[$platform.$ref]}" 'BEGIN { printf "%+.1f", (a - b) / 1024 }')
        fi
        case $c in
        none) time_target=$TARGET_NONE v="time $(verdict "$of_ref" "$TARGET_NONE")" ;;
        ten | small)
            time_target=$TARGET_TEN
            mem_target="+$TARGET_MEM_MB"
            v="time $(verdict "$of_ref" "$TARGET_TEN"), memory $(verdict "$over" "$TARGET_MEM_MB")"
            ;;
        esac
        printf '%-10s %-7s %9.1f %8s %8s %7s %8.1f %9s %7s  %s\n' "$platform" "$c" "$ms" "$of_floor" \
            "$of_ref" "$time_target" "$(awk -v k="$kb" 'BEGIN { print k / 1024 }')" "$over" \
            "$mem_target" "$v"
    done
done
echo "targets: none <= ${TARGET_NONE}x frame's time; ten and small <= ${TARGET_TEN}x frame10's," \
    "and peak memory <= frame10's + ${TARGET_MEM_MB} MB (x ref and over ref)"
