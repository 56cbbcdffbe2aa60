#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Surveys the solver on the games docs/solver.md reports, a file a game in
# OUT (default build/surveys). At most THREADS worker threads (default 4):
# the machine is shared. Usage: bench/survey_games.sh CLI [OUT] [SEEDS] [THREADS]
set -e
cli=${1:?usage: bench/survey_games.sh CLI [OUT] [SEEDS] [THREADS]}
out=${2:-build/surveys}
seeds=${3:-1-1000}
threads=${4:-4}
mkdir -p "$out"
for game in Klondike Thistlemoorby Freecell Pyramid Golf "Tri Peaks" Spider; do
  file="$out/$(echo "$game" | tr -d ' ').txt"
  "$cli" survey "$game" --seeds "$seeds" --max-seconds 1 --threads "$threads" >"$file"
  tail -1 "$file" | sed "s/^/$game: /"
done
# Spider is given ten seconds a deal, on fewer seeds.
"$cli" survey Spider --seeds "${SPIDER_SEEDS:-1-100}" --max-seconds 10 --threads "$threads" \
  >"$out/Spider10.txt"
tail -1 "$out/Spider10.txt" | sed "s/^/Spider (10 s): /"
