#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The solver over the whole catalogue: every game, seeds A-B, S seconds each.
# usage: solver_sweep.sh [SEEDS] [SECONDS] > raw.tsv
# Prints one line a game: index, name, solved, unsolved, unknown (tab-separated).
# TABLORUM_THREADS sets the survey's threads (default 3); CLI the program;
# GAMES a file of the games to sweep, one name or index a line (default every
# game), so that the games a change touches are swept before and after it.
set -u
seeds=${1:-1-20}
secs=${2:-1}
cli=${CLI:-build/release/src/app/tablorum-cli}
threads=${TABLORUM_THREADS:-3}
games=${GAMES:-}
if [ -n "$games" ] && [ ! -r "$games" ]; then
  echo "solver_sweep.sh: cannot read the list of games '$games'" >&2
  exit 2
fi
# The catalogue's lines, or those the list names (by index or by name, any
# case), in catalogue order.
"$cli" list | if [ -n "$games" ]; then
  awk -F'\t' -v list="$games" '
    BEGIN { while ((getline g < list) > 0) { sub(/\r$/, "", g); if (g != "") want[tolower(g)] = 1 } }
    ($1 in want) || (tolower($2) in want)'
else
  cat
fi | while IFS="$(printf '\t')" read -r index name _groups _rest; do
  summary=$("$cli" survey "$index" --seeds "$seeds" --max-seconds "$secs" --threads "$threads" |
            awk '$1 == "summary" { print $3 "\t" $5 "\t" $7 }')
  printf '%s\t%s\t%s\n' "$index" "$name" "$summary"
done
