#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The solver over the whole catalogue: every game, seeds A-B, S seconds each.
# usage: solver_sweep.sh [SEEDS] [SECONDS] > raw.tsv
# Prints one line a game: index, name, solved, unsolved, unknown (tab-separated).
# TABLORUM_THREADS sets the survey's threads (default 3); CLI the program;
# GAMES a file of game names, one a line, to sweep those alone.
set -u
seeds=${1:-1-20}
secs=${2:-1}
cli=${CLI:-build/release/src/app/tablorum-cli}
threads=${TABLORUM_THREADS:-3}
"$cli" list | while IFS="$(printf '\t')" read -r index name _groups _rest; do
  if [ -n "${GAMES:-}" ] && ! grep -Fxq -- "$name" "$GAMES"; then continue; fi
  summary=$("$cli" survey "$index" --seeds "$seeds" --max-seconds "$secs" --threads "$threads" |
            awk '$1 == "summary" { print $3 "\t" $5 "\t" $7 }')
  printf '%s\t%s\t%s\n' "$index" "$name" "$summary"
done
