#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Taps the stock of every written record with a stock 4300 times, past a
# full move log, for seeds 1..N (default 30), through tablorum-cli play.
# Each run must end within a second, keep every card, and leave the table
# that undoing and replaying its whole log gives. Prints a Markdown report;
# `make check-stock` writes it to docs/stock-log-check.md.
set -uo pipefail
cd "$(dirname "$0")/.."
cli=${CLI:-build/release/src/app/tablorum-cli}
seeds=${1:-30}
taps=4300

echo "# Stock taps past a full move log"
echo
echo "Every written record with a stock, seeds 1 to $seeds: $taps taps on each stock pile"
echo "through \`tablorum-cli play\` (\`scripts/stock_log_check.sh\`). A run fails when it takes"
echo "more than a second, loses a card, or ends on another table than undoing and"
echo "replaying its log gives."
echo
echo "| entry | game | stock piles | runs | failures | slowest (s) |"
echo "|---|---|---|---|---|---|"
failed=0
while IFS=$'\t' read -r index name groups _; do
  [ "$groups" -gt 0 ] || continue
  stocks=$("$cli" deal "$index" --seed 1 2>/dev/null | awk '$1 == "pile" && $3 == "stock" {print $2}')
  [ -n "$stocks" ] || continue
  runs=0 failures=0 slowest=0
  for seed in $(seq 1 "$seeds"); do
    dealt=$("$cli" deal "$index" --seed "$seed" | grep -c '^pile')
    cards=$("$cli" deal "$index" --seed "$seed" | grep '^pile' | sed 's/.*://' | wc -w)
    for stock in $stocks; do
      runs=$((runs + 1))
      input=$(yes "stock $stock" | head -n $taps)
      start=$(date +%s%N)
      out=$(printf '%s\n' "$input" | timeout 1 "$cli" play "$index" --seed "$seed" 2>/dev/null)
      rc=$?
      took=$(( ($(date +%s%N) - start) / 1000000 ))
      [ "$took" -gt "$slowest" ] && slowest=$took
      again=$(printf '%s\nundoall\nredoall\n' "$input" |
              timeout 5 "$cli" play "$index" --seed "$seed" 2>/dev/null | grep '^pile')
      table=$(printf '%s\n' "$out" | grep '^pile')
      left=$(printf '%s\n' "$table" | sed 's/.*://' | wc -w)
      if [ "$rc" -gt 1 ] || [ "$(printf '%s\n' "$table" | wc -l)" -ne "$dealt" ] ||
         [ "$left" -ne "$cards" ] || [ "$table" != "$again" ]; then
        failures=$((failures + 1))
        echo "FAILED: entry $index seed $seed stock $stock (exit $rc, ${took} ms)" >&2
      fi
    done
  done
  failed=$((failed + failures))
  printf '| %s | %s | %s | %d | %d | %d.%03d |\n' "$index" "$name" "$(echo $stocks)" "$runs" \
    "$failures" $((slowest / 1000)) $((slowest % 1000))
done < <("$cli" list)
echo
[ "$failed" -eq 0 ] && echo "No failures." || echo "$failed failed runs."
[ "$failed" -eq 0 ]
