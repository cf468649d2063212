#!/usr/bin/env bash
# The program as a desktop installs it: installs the build into a temporary prefix, checks
# that the icon theme holds the SVG icon and every PNG size at its size, and runs the
# validators that software centres and menus trust on the installed metainfo and desktop
# entry, all named by the application id, that both carry every text in each language the
# program ships, and that the manual pages are there:
# check_install.sh <build dir> <application id> <source dir>.
set -euo pipefail
BUILD=$1
ID=$2
SRC=$3
PREFIX=$(mktemp -d /tmp/corvane-install.XXXXXX)
trap 'rm -rf "$PREFIX"' EXIT
cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
SHARE=$PREFIX/share
failed=0
fail() { echo "FAIL: $*"; failed=1; }

for program in corvane corvane-solve; do
    [ -x "$PREFIX/bin/$program" ] || fail "no $program in bin/"
    [ -f "$SHARE/man/man6/$program.6" ] || fail "no manual page $program.6"
done
[ -f "$SHARE/icons/hicolor/scalable/apps/$ID.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
    png=$SHARE/icons/hicolor/${size}x${size}/apps/$ID.png
    if [ ! -f "$png" ]; then
        fail "no ${size}x${size} icon"
        continue
    fi
    # The PNG header holds the width and the height as 32-bit numbers from byte 16 on.
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
    [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done

metainfo=$SHARE/metainfo/$ID.metainfo.xml
desktop=$SHARE/applications/$ID.desktop
[ -f "$metainfo" ] || fail "no metainfo file"
[ -f "$desktop" ] || fail "no desktop entry"
if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate"
    id=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
    [ "$id" = "$(basename "$desktop")" ] || fail "the metainfo launches $id"
    grep -qF "<id>$ID</id>" "$metainfo" || fail "the metainfo's id is not $ID"
fi
if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
    grep -qx "Icon=$ID" "$desktop" || fail "the desktop entry's icon is not $ID"
fi
if [ -f "$metainfo" ] && [ -f "$desktop" ]; then
    "$SRC/tests/install/check_translated.py" "$desktop" "$metainfo" "$SRC/translations" ||
        fail "untranslated texts in the desktop entry or the metainfo"
fi
# Nothing installed keeps the old id or points at a made-up address.
leftovers=$(grep -rlE 'org\.corvane|example\.(org|com)' "$SHARE" || true)
[ -z "$leftovers" ] || fail "placeholders in: $leftovers"
exit $failed
