#!/usr/bin/env bash
# The Debian package as a player gets it: check_package.sh <corvane_*.deb>. lintian finds no
# error and no warning; the package holds the programs in /usr/games, the modules where the
# program looks for them, a metainfo, desktop entry and manual pages the validators pass (the
# first two in every language the program ships), and its run-time needs in Depends;
# extracted into a throwaway root, corvane-solve decides deals and the installed program
# plays an end-to-end scenario.
set -euo pipefail
DEB=$(realpath "$1")
SRC=$(realpath "$(dirname "$0")/../..")
ROOT=$(mktemp -d /tmp/corvane-package.XXXXXX)
trap 'rm -rf "$ROOT"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Every finding is shown; errors and warnings fail. (Run as root, lintian says so: no finding.)
status=0
report=$(lintian --fail-on error,warning --pedantic --display-info "$DEB" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" || true
[ "$status" = 0 ] || fail "lintian reports errors or warnings"

dpkg-deb -x "$DEB" "$ROOT"
for file in usr/games/corvane usr/games/corvane-solve usr/lib/corvane/libcorvane_charts.so \
            usr/lib/corvane/libcorvane_sound.so usr/share/corvane/corvane.hlp \
            usr/share/man/man6/corvane.6.gz usr/share/man/man6/corvane-solve.6.gz \
            usr/share/doc/corvane/copyright; do
    [ -f "$ROOT/$file" ] || fail "the package has no /$file"
done
[ -z "$(ls "$ROOT/usr/bin" 2>/dev/null)" ] || fail "the package puts programs in /usr/bin"

# What the program loads by name at run time, which dh_shlibdeps cannot see.
depends=$(dpkg-deb -f "$DEB" Depends)
for needed in libqt6sql6-sqlite libqt6svg6 qt6-qpa-plugins libqt6charts6 libqt6multimedia6; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

# The metainfo with the desktop entry and icons it names, as the package lays them out.
appstreamcli validate-tree --no-net --strict "$ROOT" || fail "appstreamcli validate-tree"
desktop-file-validate "$ROOT"/usr/share/applications/*.desktop || fail "desktop-file-validate"
"$SRC/tests/install/check_translated.py" "$ROOT"/usr/share/applications/*.desktop \
    "$ROOT"/usr/share/metainfo/*.metainfo.xml "$SRC/translations" ||
    fail "untranslated texts in the packaged desktop entry or metainfo"

for page in "$ROOT"/usr/share/man/man6/*.6.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
    # Every file or folder of the system the page names is one the package holds.
    for named in $(MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null | grep -o '/usr/[A-Za-z0-9/._-]*'); do
        [ -e "$ROOT$named" ] || fail "$(basename "$page") names $named, which the package lacks"
    done
done

# Deal 1 is winnable; two threads decide three deals.
out=$("$ROOT/usr/games/corvane-solve" 1 3 --threads 2) || fail "corvane-solve ended with $?"
grep -q '^1,winnable,' <<<"$out" || fail "corvane-solve did not find deal 1 winnable: $out"
[ "$(grep -c '^[0-9]' <<<"$out")" = 3 ] || fail "corvane-solve printed no line for each deal: $out"

CORVANE_CARD_PICTURES=$SRC/resources/cards \
    python3 "$SRC/tests/e2e/run_scenario.py" "$ROOT/usr/games/corvane" installed ||
    fail "the installed program's end-to-end scenario"
exit $failed
