#!/usr/bin/env bash
# Starts the game from the release build.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/release/src/app/tablorum
if [ ! -x "$bin" ]; then
  echo "The game window is not built yet; only tablorum-cli is:"
  echo "  build/release/src/app/tablorum-cli --help"
  exit 0
fi
exec "$bin" --assets build/release/assets "$@"
