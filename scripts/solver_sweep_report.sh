#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The distribution of a sweep's lines (from solver_sweep.sh), as markdown:
# the deals decided, how many games decide every deal, the median game's
# share decided, the games under 75%, under half and at none, then those
# under 75% by name with their counts.
# usage: solver_sweep_report.sh raw.tsv
set -u
awk -F'\t' '
  { n++; d = $3 + $4; t = $3 + $4 + $5; share[n] = t ? d / t : 0;
    line[n] = sprintf("| %s | %d | %d | %d |", $2, $3, $4, $5);
    solved += $3; unsolved += $4; unknown += $5 }
  END {
    for (i = 1; i <= n; i++) order[i] = i
    for (i = 2; i <= n; i++)
      for (j = i; j > 1 && share[order[j]] < share[order[j - 1]]; j--) {
        s = order[j]; order[j] = order[j - 1]; order[j - 1] = s
      }
    all = 0; low = 0; half = 0; none = 0
    for (i = 1; i <= n; i++) {
      v = share[i]
      if (v == 1) all++
      if (v < 0.75) low++
      if (v < 0.5) half++
      if (v == 0) none++
    }
    m1 = share[order[int((n + 1) / 2)]]; m2 = share[order[int(n / 2) + 1]]
    median = (n % 2) ? m1 : (m1 + m2) / 2
    total = solved + unsolved + unknown
    printf "- %d games, %d deals: %d solved, %d proven lost, %d unknown (%.1f%% decided)\n",
           n, total, solved, unsolved, unknown, 100 * (solved + unsolved) / total
    printf "- every deal decided: %d games; the median game: %.0f%% decided\n", all, 100 * median
    printf "- under 75%% decided: %d games; under half: %d; none: %d\n", low, half, none
    printf "\n| game under 75%% | solved | proven lost | unknown |\n|---|---|---|---|\n"
    for (i = 1; i <= n && share[order[i]] < 0.75; i++) print line[order[i]]
  }' "$1"
