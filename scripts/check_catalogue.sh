#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks whose cost grows with the catalogue, over every record with
# groups: the torture test (a random finger on 20 seeds of each game) and the
# solver's catalogue check (each game won on one of seeds 1 to 8, or listed
# in docs/ with its reason), and the conformance sweep (every record's tables
# held against the rules of its game in the fact sheet). Writes its findings
# to docs/catalogue-check.md. TABLORUM_THREADS limits the threads of the
# solver and the sweep (default: one per core). With the argument
# `conformance` only the sweep runs, and only its section of the report is
# written anew.
set -u
build=build/release
report=docs/catalogue-check.md
export TABLORUM_FULL_CATALOGUE=1
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT

conformanceSection() {
  TABLORUM_CONFORMANCE_REPORT="$log/conformance.md" "$build/tests/tests_conformance" \
    --gtest_filter='Conformance.EveryChecked*' --gtest_brief=1 >"$log/conformance" 2>&1
  conformance=$?
  echo "## Conformance to the fact sheet: $( [ $conformance -eq 0 ] && echo passed || echo FAILED )"
  echo
  echo "Every record's tables held against its block of the catalogue fact sheet (its structured"
  echo "lines and the conventions): the deal's shape, every drop the engine allows on tables"
  echo "played at random, each move of the solver's winning lines, and the win. A difference"
  echo "fails the check unless docs/catalogue.md lists it for that game."
  echo
  if [ -s "$log/conformance.md" ]; then cat "$log/conformance.md"; else grep -E 'Failure|error' "$log/conformance" | head -20; fi
}

if [ "${1:-}" = conformance ]; then
  conformanceSection >"$log/section"
  { sed '/^## Conformance to the fact sheet/,$d' "$report"; cat "$log/section"; } >"$log/report"
  cp "$log/report" "$report"
  head -40 "$log/section"
  exit $conformance
fi

"$build/tests/tests_play" --gtest_filter='*Torture*' --gtest_brief=1 >"$log/torture" 2>&1
torture=$?
"$build/tests/tests_solver" --gtest_filter='CatalogueCheck.*' --gtest_brief=1 >"$log/solver" 2>&1
solver=$?
conformanceSection >"$log/section"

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
  echo
  cat "$log/section"
} >"$report"
cat "$report"
[ $torture -eq 0 ] && [ $solver -eq 0 ] && [ $conformance -eq 0 ]
