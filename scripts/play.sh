#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game from the release build, in a window. Arguments are passed
# on (for example --size 1280x720, or --headless --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/release/src/app/tablorum
if [ ! -x "$bin" ]; then
  echo "The game is not built yet: run make play (or make build)." >&2
  exit 1
fi
headless=0
for a in "$@"; do [ "$a" = "--headless" ] && headless=1; done
if [ "$headless" = 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display is available, so the game window cannot open." >&2
  echo "Play it headless instead, for example:" >&2
  echo "  $bin --headless --script FILE   (see $bin --help)" >&2
  exit 1
fi
exec "$bin" "$@"
