#!/usr/bin/env bash
# Every place that names the program's version names the one in CMake's project():
# check_versions.sh <version> <source dir>. The metainfo has a release for each version the
# Debian changelog has shipped, newest first, and its newest is this version; the changelog's
# newest entry and the manual pages are of this version too.
set -euo pipefail
VERSION=$1
SRC=$2
failed=0
fail() { echo "FAIL: $*"; failed=1; }

metainfo=$SRC/app/resources/metainfo/corvane.metainfo.xml.in
mapfile -t releases < <(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$metainfo")
[ "${releases[0]:-}" = "$VERSION" ] || fail "the metainfo's newest release is '${releases[0]:-}', not $VERSION"

# The changelog's versions without their Debian revision, newest first, each once.
mapfile -t shipped < <(sed -n 's/^corvane (\([^)-]*\)\(-[^)]*\)\{0,1\}).*/\1/p' "$SRC/debian/changelog" | uniq)
[ "${shipped[0]:-}" = "$VERSION" ] || fail "the Debian changelog's newest version is '${shipped[0]:-}', not $VERSION"
for v in "${shipped[@]}"; do
    printf '%s\n' "${releases[@]}" | grep -qxF "$v" || fail "the metainfo has no release $v"
done

for page in "$SRC"/man/*.6; do
    th=$(sed -n 's/^\.TH .* "Corvane \([^"]*\)".*/\1/p' "$page")
    [ "$th" = "$VERSION" ] || fail "$(basename "$page") is of version '$th', not $VERSION"
done
exit $failed
