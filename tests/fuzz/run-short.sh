#!/usr/bin/env bash
# Builds the fuzz targets into the given build directory (a clang build with CORVANE_FUZZ on;
# configured here when it does not exist yet) and runs each one for about a minute, all at
# once, one core each. One line per target with its executions; exits non-zero when any
# target crashes, hangs, leaks or trips a sanitizer. Crashing inputs land in
# <build-dir>/fuzz-artifacts/, new corpus entries in <build-dir>/fuzz-corpus/.
#
#   tests/fuzz/run-short.sh build-fuzz                      # about a minute
#   FUZZ_SECONDS=600 tests/fuzz/run-short.sh build-fuzz     # the longer run
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 <build-dir>" >&2
    exit 2
fi
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
HERE="$SOURCE/tests/fuzz"
SECONDS_EACH=${FUZZ_SECONDS:-60}
TARGETS=(fuzz_moves fuzz_profile fuzz_saved_game fuzz_journal)

# The fuzzer runtime ships separately from clang on some systems.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' \
    >"$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then
    echo "skipped: clang's fuzzer runtime is missing"
    exit 0
fi

BUILD=$(mkdir -p "$1" && cd "$1" && pwd)
if [ -f "$BUILD/CMakeCache.txt" ]; then
    if ! grep -q '^CMAKE_CXX_COMPILER_ID:INTERNAL=Clang' "$BUILD/CMakeCache.txt" 2>/dev/null &&
        ! grep -Eq '^CMAKE_CXX_COMPILER:[A-Z]+=.*clang\+\+' "$BUILD/CMakeCache.txt"; then
        echo "$BUILD was configured with another compiler; give a new directory for the fuzz build" >&2
        exit 2
    fi
    configure=(-DCORVANE_FUZZ=ON)
else
    configure=(-DCMAKE_CXX_COMPILER=clang++ -DCORVANE_FUZZ=ON -DCORVANE_BENCH=OFF
               -DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
log="$BUILD/fuzz-build.log"
if ! { cmake -S "$SOURCE" -B "$BUILD" "${configure[@]}" &&
       cmake --build "$BUILD" -j "${JOBS:-$(nproc)}" --target "${TARGETS[@]}"; } >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "building the fuzz targets failed (whole log: $log)" >&2
    exit 1
fi

mkdir -p "$BUILD/fuzz-artifacts"
pids=()
for target in "${TARGETS[@]}"; do
    mkdir -p "$BUILD/fuzz-corpus/$target"
    options=(-max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
             -artifact_prefix="$BUILD/fuzz-artifacts/$target-")
    [ -f "$HERE/$target.dict" ] && options+=(-dict="$HERE/$target.dict")
    # New finds go to the build directory's corpus; the committed seeds are only read.
    "$BUILD/tests/fuzz/$target" "${options[@]}" "$BUILD/fuzz-corpus/$target" \
        "$HERE/corpus/$target" >"$BUILD/fuzz-$target.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!TARGETS[@]}"; do
    target=${TARGETS[$i]}
    status=0
    wait "${pids[$i]}" || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$BUILD/fuzz-$target.log" | tail -n 1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$BUILD/fuzz-$target.log" | tail -n 1)
    if [ "$status" -eq 0 ]; then
        echo "$target: ${runs:-?} executions (${rate:-?}/s), no faults"
    else
        failed=1
        artifact=$(sed -n 's/.*Test unit written to //p' "$BUILD/fuzz-$target.log" | tail -n 1)
        echo "$target: FAILED (exit $status) after ${runs:-?} executions; input ${artifact:-none}; log $BUILD/fuzz-$target.log"
    fi
done
exit "$failed"
