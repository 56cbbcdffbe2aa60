#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each given fuzz target of build/fuzz for SECONDS, all at once, one
# worker each; prints each target's final line and stats. Fails when a target
# found a crash, a sanitizer report, a broken check or a hang.
# usage: scripts/fuzz.sh SECONDS TARGET...
set -uo pipefail
seconds=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build/fuzz
mkdir -p "$out/findings"
pids=()
for t in "$@"; do
  mkdir -p "$out/corpus/$t"
  (cd "$out/findings" &&
    exec "$out/fuzz/fuzz_$t" "$out/corpus/$t" "$root/fuzz/corpus/$t" \
      -max_total_time="$seconds" -timeout=20 -close_fd_mask=3 -print_final_stats=1 \
      -artifact_prefix="$out/findings/$t-" >"$out/fuzz_$t.log" 2>&1) &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  t=${*:i+1:1}
  if ! wait "${pids[$i]}"; then status=1; fi
  echo "== fuzz_$t"
  grep -E 'DONE|^stat::|ERROR|SUMMARY|store_fuzz:' "$out/fuzz_$t.log" | grep -v 'stat::peak' || true
done
exit $status
