#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The distribution of a sweep's lines (from solver_sweep.sh): how many games
# decide every deal, the median game's share decided, the games under 75%,
# under half and at none, then the games under 75% by name.
# usage: solver_sweep_report.sh raw.tsv
set -u
awk -F'\t' '
  { n++; d = $3 + $4; t = $3 + $4 + $5; share[n] = t ? d / t : 0; name[n] = $2;
    solved += $3; unsolved += $4; unknown += $5 }
  END {
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++)
      if (share[j] < share[i]) { s = share[i]; share[i] = share[j]; share[j] = s;
                                 s = name[i]; name[i] = name[j]; name[j] = s }
    all = 0; low = 0; half = 0; none = 0
    for (i = 1; i <= n; i++) {
      if (share[i] == 1) all++
      if (share[i] < 0.75) low++
      if (share[i] < 0.5) half++
      if (share[i] == 0) none++
    }
    median = (n % 2) ? share[(n + 1) / 2] : (share[n / 2] + share[n / 2 + 1]) / 2
    total = solved + unsolved + unknown
    printf "games %d deals %d: solved %d, proven lost %d, unknown %d (%.1f%% decided)\n",
           n, total, solved, unsolved, unknown, 100 * (solved + unsolved) / total
    printf "every deal decided: %d games; median game %.0f%%; under 75%%: %d; under half: %d; none: %d\n",
           all, 100 * median, low, half, none
    printf "under 75%%:"
    for (i = 1; i <= n && share[i] < 0.75; i++) printf "%s %s (%.0f%%)", (i > 1 ? "," : ""), name[i], 100 * share[i]
    printf "\n"
  }' "$1"
