#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks whose cost grows with the catalogue, over every record with
# groups: the torture test (a random finger on 20 seeds of each game) and the
# solver's catalogue check (each game won on one of seeds 1 to 8, or listed
# in docs/ with its reason). Writes its findings to docs/catalogue-check.md.
# TABLORUM_THREADS limits the solver's threads (default: one per core).
set -u
build=build/release
report=docs/catalogue-check.md
export TABLORUM_FULL_CATALOGUE=1
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT

"$build/tests/tests_play" --gtest_filter='*Torture*' --gtest_brief=1 >"$log/torture" 2>&1
torture=$?
"$build/tests/tests_solver" --gtest_filter='CatalogueCheck.*' --gtest_brief=1 >"$log/solver" 2>&1
solver=$?

games=$("$build/src/app/tablorum-cli" list | awk -F'\t' '$3 > 0' | wc -l)
{
  echo "# Catalogue check"
  echo
  echo "Written by \`make check-catalogue\` (scripts/check_catalogue.sh) over the $games records"
  echo "with groups. Do not edit by hand; run the target again."
  echo
  echo "## Torture test: $( [ $torture -eq 0 ] && echo passed || echo FAILED )"
  echo
  echo '```'
  grep -E 'FAILED|Failure|PASSED|tests? from' "$log/torture" | head -60
  echo '```'
  echo
  echo "## Solver catalogue check: $( [ $solver -eq 0 ] && echo passed || echo FAILED )"
  echo
  echo '```'
  grep -E 'is won on none|listed|FAILED|PASSED|tests? from' "$log/solver" | head -80
  echo '```'
} >"$report"
cat "$report"
[ $torture -eq 0 ] && [ $solver -eq 0 ]
