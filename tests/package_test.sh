#!/usr/bin/env bash
# Installs the build into a scratch tree, builds the Debian package, unpacks it
# and starts the packaged program under its own X server.
# Usage: package_test.sh BUILD_DIR E2E_TEST_BINARY
set -euo pipefail
build=$1
e2e=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "package test: $*" >&2; exit 1; }

DESTDIR="$scratch/install" cmake --install "$build" --prefix /usr > /dev/null
for f in usr/bin/korvando usr/share/applications/korvando.desktop \
         usr/share/icons/hicolor/32x32/apps/korvando.png usr/share/icons/hicolor/128x128/apps/korvando.png; do
  [ -e "$scratch/install/$f" ] || fail "missing $f after cmake --install"
done
desktop-file-validate "$scratch/install/usr/share/applications/korvando.desktop" || fail "desktop entry invalid"
icon=$(file "$scratch/install/usr/share/icons/hicolor/32x32/apps/korvando.png")
grep -q '32 x 32' <<<"$icon" || fail "icon is not 32 x 32"

(cd "$build" && cpack -G DEB -B "$scratch/package" > "$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; fail "cpack failed"; }
deb=$(ls "$scratch"/package/*.deb)
info=$(dpkg-deb --info "$deb")
# Searched from here-strings: a reader that stops at the first match must not
# break a writer's pipe (pipefail would count that as a failure).
grep -q '^ Depends:.*libqt6widgets6' <<<"$info" || fail "no Qt dependency found from the binary: $info"
grep -q '^ Depends:.*qt6-qpa-plugins' <<<"$info" || fail "no platform plugin dependency"
grep -q '^ Maintainer:' <<<"$info" || fail "no maintainer"
grep -q '^ Description:' <<<"$info" || fail "no description"
contents=$(dpkg-deb --contents "$deb")
grep -q '\./usr/share/applications/korvando.desktop' <<<"$contents" || fail "desktop entry not packaged"
grep -q '\./usr/bin/korvando' <<<"$contents" || fail "program not packaged"

dpkg-deb -x "$deb" "$scratch/unpacked"
KORVANDO_BINARY="$scratch/unpacked/usr/bin/korvando" "$e2e" \
  --gtest_filter='EndToEnd.StartsWithTitleInfoPanelAndInfoPage:EndToEnd.EndeEndsTheProgramWithCodeZeroWithinASecond'
echo "package test: $(basename "$deb") installs, packages and starts"
