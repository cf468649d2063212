#!/usr/bin/env bash
# The manual pages format without a warning from man and groff, and corvane-solve's page
# names every option its usage text names: check_manual.sh <source dir> <corvane-solve>.
set -euo pipefail
SRC=$1
SOLVE=$2
failed=0
fail() { echo "FAIL: $*"; failed=1; }

for page in "$SRC"/man/*.6; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

# The usage text goes to standard error with status 2 when there are no arguments.
status=0
usage=$("$SOLVE" 2>&1 >/dev/null) || status=$?
[ "$status" = 2 ] || fail "corvane-solve without arguments ended with $status, not 2"
text=$(MANWIDTH=200 man -E UTF-8 -l "$SRC/man/corvane-solve.6" 2>/dev/null)
for option in $(grep -o -- '--[a-z-]*' <<<"$usage" | sort -u); do
    grep -qF -- "$option" <<<"$text" || fail "corvane-solve.6 does not describe $option"
done
exit $failed
