#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Replays solved lines through tablorum-cli play: the first COUNT seeds of a
# survey file (tablorum-cli survey's output) that were solved are solved again
# and their lines played; prints how many ended "won 1".
# Usage: bench/replay_sample.sh CLI GAME SURVEY-FILE [COUNT]
set -e
cli=${1:?usage: bench/replay_sample.sh CLI GAME SURVEY-FILE [COUNT]}
game=${2:?}
survey=${3:?}
count=${4:-100}
won=0
tried=0
for seed in $(awk '$1 == "seed" && $3 == "solved" { print $2 }' "$survey" | head -n "$count"); do
  line=$("$cli" solve "$game" --seed "$seed" --max-seconds 10)
  case "$line" in "result solved"*) ;; *) continue ;; esac
  tried=$((tried + 1))
  if echo "$line" | "$cli" play "$game" --seed "$seed" | tail -1 | grep -q ' won 1$'; then
    won=$((won + 1))
  else
    echo "$game seed $seed: the line does not win" >&2
  fi
done
echo "$game: $won of $tried solved lines replay to won 1"
