#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the tests and the game need, and only
# those that are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libcairo2-dev libfreetype-dev libvorbis-dev libogg-dev zlib1g-dev
  fonts-dejavu-core clang-format
  # The Turkish locale a lookup test builds for itself (localedef).
  locales
  # The message catalogues: xgettext makes the template, msgfmt the .mo files.
  gettext
  xvfb xauth
  # The Debian package: man pages from --help, and the checks a distribution runs.
  help2man lintian appstream desktop-file-utils dpkg-dev man-db file
)
# make fuzz only: the compiler and its libFuzzer runtime.
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
else
  SUDO=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
