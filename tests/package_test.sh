#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch tree and checks what a desktop and a
# packager look at (icons, desktop entry, AppStream, manual pages), builds the
# Debian package, has lintian check it, unpacks it and starts the packaged
# program under its own X server.
# Usage: package_test.sh BUILD_DIR E2E_TEST_BINARY
set -euo pipefail
build=$1
e2e=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "package test: $*" >&2; exit 1; }

id=de.korvando.Korvando
DESTDIR="$scratch/install" cmake --install "$build" --prefix /usr > /dev/null
root="$scratch/install/usr"
for f in bin/korvando share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/mime/packages/$id.xml \
         share/icons/hicolor/scalable/apps/korvando.svg share/man/man1/korvando.1.gz \
         share/man/de/man1/korvando.1.gz share/doc/korvando/copyright share/doc/korvando/changelog.gz; do
  [ -e "$root/$f" ] || fail "missing $f after cmake --install"
done
for size in 16 22 24 32 48 64 128 256; do
  icon=$(file "$root/share/icons/hicolor/${size}x${size}/apps/korvando.png") || fail "no ${size}x${size} icon"
  grep -q "PNG image data, $size x $size" <<<"$icon" || fail "icon of size $size is: $icon"
done
desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop entry invalid"
grep -q '^MimeType=application/x-korvando;$' "$root/share/applications/$id.desktop" || fail "desktop entry takes no experiment files"
xmllint --noout "$root/share/mime/packages/$id.xml" || fail "MIME type is not well-formed XML"
grep -q 'glob pattern="\*\.korvando"' "$root/share/mime/packages/$id.xml" || fail "MIME type without its suffix"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" || fail "AppStream metadata invalid"
version=$("$root/bin/korvando" --version | cut -d' ' -f2)
grep -q "<release version=\"$version\"" "$root/share/metainfo/$id.metainfo.xml" ||
  fail "AppStream's newest release is not the build's version $version"
# The manual pages render, each in its language, without a warning.
for page in man/man1 man/de/man1; do
  rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/$page/korvando.1.gz" 2>"$scratch/man.err")
  [ ! -s "$scratch/man.err" ] || { cat "$scratch/man.err"; fail "$page/korvando.1 renders with warnings"; }
  grep -q -- '--version' <<<"$rendered" || fail "$page/korvando.1 names no --version"
done

(cd "$build" && cpack -G DEB -B "$scratch/package" > "$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; fail "cpack failed"; }
deb=$(ls "$scratch"/package/*.deb)
info=$(dpkg-deb --info "$deb")
# Searched from here-strings: a reader that stops at the first match must not
# break a writer's pipe (pipefail would count that as a failure).
grep -q '^ Depends:.*libqt6widgets6' <<<"$info" || fail "no Qt dependency found from the binary: $info"
grep -q '^ Depends:.*qt6-qpa-plugins' <<<"$info" || fail "no platform plugin dependency"
grep -q '^ Maintainer:' <<<"$info" || fail "no maintainer"
grep -q '^ Description:' <<<"$info" || fail "no description"
# What packagers check: not one error or warning.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" || fail "lintian finds fault with $(basename "$deb")"
contents=$(dpkg-deb --contents "$deb")
grep -q "\./usr/share/applications/$id.desktop" <<<"$contents" || fail "desktop entry not packaged"
grep -q "\./usr/share/metainfo/$id.metainfo.xml" <<<"$contents" || fail "AppStream metadata not packaged"
grep -q '\./usr/bin/korvando' <<<"$contents" || fail "program not packaged"
grep -q "\./usr/share/mime/packages/$id.xml" <<<"$contents" || fail "MIME type not packaged"

dpkg-deb -x "$deb" "$scratch/unpacked"
KORVANDO_BINARY="$scratch/unpacked/usr/bin/korvando" "$e2e" \
  --gtest_filter='EndToEnd.StartsWithTitleInfoPanelAndInfoPage:EndToEnd.EndeEndsTheProgramWithCodeZeroWithinASecond'
echo "package test: $(basename "$deb") installs, packages and starts"
