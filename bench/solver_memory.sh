#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The most memory one solve takes under the default bounds (a million tables)
# on deals that reach them: the featured game (Thistlemoorby) seed 46,
# Klondike seed 37, Montana seed 2 (the general search); and a six-thread
# survey of Thistlemoorby seeds 1-60. Peak resident set, in MiB.
# usage: bench/solver_memory.sh [tablorum-cli]
set -u
cli=${1:-build/release/src/app/tablorum-cli}
peak() {
  /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -n 1 | awk '{ printf "%.1f MiB", $1 / 1024 }'
}
echo "solve Thistlemoorby 46: $(peak "$cli" solve Thistlemoorby --seed 46)"
echo "solve Klondike 37:      $(peak "$cli" solve Klondike --seed 37)"
echo "solve Montana 2:        $(peak "$cli" solve Montana --seed 2)"
echo "survey Thistlemoorby 1-60, 6 threads: $(peak "$cli" survey Thistlemoorby --seeds 1-60 --threads 6)"
