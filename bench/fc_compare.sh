#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Our solver against Debian's freecell-solver-bin (fc-solve) on our own
# Freecell deals: one process a deal, both pinned to the same core, seeds
# FIRST..LAST. Installs the package if it is missing. Prints one line a seed
# and then the medians, 90th percentiles and maxima of both, and the median
# solution lengths (moves not counting those to the foundations).
# Usage: bench/fc_compare.sh CLI [FIRST] [LAST] [CORE]
set -euo pipefail
cli=${1:?usage: bench/fc_compare.sh CLI [FIRST] [LAST] [CORE]}
first=${2:-1}
last=${3:-1000}
core=${4:-2}

if ! command -v fc-solve >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
  "${SUDO[@]}" apt-get install -y freecell-solver-bin >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
now() { date +%s%N; }

echo "seed ours-ms ours-moves ours-result fc-ms fc-moves fc-result"
for seed in $(seq "$first" "$last"); do
  # Our table text to fc-solve's: the eight columns, bottom card first.
  "$cli" deal Freecell --seed "$seed" | awk '$3 == "tableau" {
      line = ""; for (i = 5; i <= NF; ++i) line = line (i > 5 ? " " : "") $i; print line }' \
    >"$work/board"
  t0=$(now)
  taskset -c "$core" "$cli" solve Freecell --seed "$seed" >"$work/ours"
  t1=$(now)
  taskset -c "$core" fc-solve -m "$work/board" >"$work/theirs" 2>&1 || true
  t2=$(now)
  ours_result=$(head -1 "$work/ours" | cut -d' ' -f2)
  # Our actions onto piles 4 and up: the foundations are piles 0 to 3.
  ours_moves=$(awk '$1 == "move" && $2 >= 4' "$work/ours" | wc -l)
  if grep -q "This game is solveable" "$work/theirs"; then fc_result=solved; else fc_result=other; fi
  fc_moves=$(grep -E '^Move' "$work/theirs" | grep -vc 'to the foundations' || true)
  echo "$seed $(((t1 - t0) / 1000000)).$((((t1 - t0) / 1000) % 1000 / 100)) $ours_moves $ours_result" \
    "$(((t2 - t1) / 1000000)).$((((t2 - t1) / 1000) % 1000 / 100)) $fc_moves $fc_result"
done | tee "$work/table"

awk '{ print $2 > "'"$work"'/o"; print $5 > "'"$work"'/f";
              print $3 > "'"$work"'/om"; print $6 > "'"$work"'/fm";
              if ($4 == "solved") os++; if ($7 == "solved") fs++ }
     END { print "solved ours " os " fc-solve " fs }' "$work/table"
stats() { sort -n "$1" | awk '{ v[NR] = $1 } END {
  printf "median %s p90 %s max %s\n", v[int((NR + 1) / 2)], v[int(NR * 0.9 + 0.5)], v[NR] }'; }
echo "ours ms: $(stats "$work/o")"
echo "fc-solve ms: $(stats "$work/f")"
echo "ours moves: $(stats "$work/om")"
echo "fc-solve moves: $(stats "$work/fm")"
