#!/bin/sh
# Peak resident memory and wall time of the program started and ended (exit after the first
# paint) on a profile of many small sections, as a damaged or runaway profile may hold.
#
#   bench/persistence/profile-memory.sh BUILD [MEGABYTES...]     (default: 100 129)
set -eu
BUILD=${1:?usage: $0 BUILD [MEGABYTES...]}
shift
[ $# -gt 0 ] || set -- 100 129
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
for mb in "$@"; do
    mkdir -p "$WORK/config/Corvane" "$WORK/home" "$WORK/state"
    python3 - "$WORK/config/Corvane/Corvane.ini" "$mb" <<'PY'
import sys
path, target = sys.argv[1], int(sys.argv[2]) * 1000 * 1000
with open(path, "w") as f:
    f.write("[GENERAL]\nGAMES_IN_PROGRESS=0\n")
    size, n, chunk = 0, 0, []
    while size < target:
        line = f"[S{n:07d}]\nKEY=value {n % 1000:03d}\n"
        chunk.append(line)
        size += len(line)
        n += 1
        if len(chunk) == 100000:
            f.write("".join(chunk))
            chunk = []
    f.write("".join(chunk))
PY
    bytes=$(stat -c %s "$WORK/config/Corvane/Corvane.ini")
    XDG_CONFIG_HOME="$WORK/config" XDG_STATE_HOME="$WORK/state" XDG_DATA_HOME="$WORK/state" \
        HOME="$WORK/home" CORVANE_EXIT_AFTER_FIRST_PAINT=1 QT_QPA_PLATFORM=offscreen \
        /usr/bin/time -f "%M %e" -o "$WORK/time" "$BUILD/app/corvane" >/dev/null 2>&1
    read -r kb seconds <"$WORK/time"
    echo "$mb MB profile ($bytes bytes): peak $((kb / 1024)) MB resident," \
        "bound 8 x N + 64 MB = $((bytes * 8 / 1048576 + 64)) MB; $seconds s"
    rm -rf "$WORK/config" "$WORK/home" "$WORK/state"
done
