#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a distribution would, in build/package: a
# release build with the distribution's hardening flags (dpkg-buildflags),
# installed under /usr, tablorum-cli linked dynamically, the programs
# stripped; then checks it as a distribution does: lintian --pedantic,
# appstreamcli validate --pedantic on the metainfo, desktop-file-validate on
# the desktop entry, man on both man pages, and the icons' sizes. Fails on
# any complaint.
#
# The package names who answers for it: TABLORUM_MAINTAINER='Name <address>'
# (required), and TABLORUM_HOMEPAGE=URL when the game has a web page.
# TABLORUM_STORE_PAGE=URL gives the main menu its Rate button.
#   --check   the test make test runs: a maintainer of the test's own when
#             none is given (the package is checked, not published)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--check" ]; then
  : "${TABLORUM_MAINTAINER:=Tablorum package check <package-check@tablorum.invalid>}"
elif [ -n "${1:-}" ]; then
  echo "usage: scripts/package.sh [--check]" >&2
  exit 2
fi
if [ -z "${TABLORUM_MAINTAINER:-}" ]; then
  echo "scripts/package.sh: set TABLORUM_MAINTAINER='Name <address>' (who answers for the package)" >&2
  exit 2
fi

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# CMake reads no CPPFLAGS: the preprocessor's (fortify) go with the compilers'.
cflags="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

cmake --preset package \
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DTABLORUM_MAINTAINER="$TABLORUM_MAINTAINER" \
  -DTABLORUM_HOMEPAGE="${TABLORUM_HOMEPAGE:-}" \
  -DTABLORUM_STORE_PAGE="${TABLORUM_STORE_PAGE:-}"
cmake --build --preset package

build=build/package
rm -f "$build"/tablorum_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/tablorum_*.deb)
echo "package: $deb"

# What the package holds, unpacked, for the checks of its parts.
root="$build/unpacked"
rm -rf "$root"
dpkg-deb -x "$deb" "$root"

status=0
echo "== lintian --pedantic"
if ! lintian --pedantic --fail-on error,warning,pedantic "$deb"; then status=1; fi
echo "== appstreamcli validate --pedantic"
if ! appstreamcli validate --pedantic --no-net "$root"/usr/share/metainfo/*.metainfo.xml; then
  status=1
fi
echo "== desktop-file-validate"
if ! desktop-file-validate "$root"/usr/share/applications/*.desktop; then status=1; fi
echo "== icons"
for size in 16 22 24 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/tablorum.png"
  if ! file "$icon" | grep -q "PNG image data, $size x $size,"; then
    echo "not a ${size}x${size} PNG: $icon"
    status=1
  fi
done
if ! grep -q "<svg" "$root/usr/share/icons/hicolor/scalable/apps/tablorum.svg" 2>/dev/null; then
  echo "no scalable icon"
  status=1
fi
echo "== man"
for page in "$root"/usr/share/man/man6/tablorum.6.gz "$root"/usr/share/man/man6/tablorum-cli.6.gz; do
  if [ ! -f "$page" ]; then
    echo "missing: $page"
    status=1
    continue
  fi
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$page: $warnings"
    status=1
  fi
done
[ "$status" = 0 ] && echo "package: lintian, appstreamcli, desktop-file-validate, man and the icons found nothing"
exit "$status"
