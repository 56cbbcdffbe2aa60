#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each given fuzz target of build/fuzz for SECONDS, all at once, one
# worker each, or FUZZ_WORKERS each (libFuzzer's fork mode, the workers
# sharing the target's corpus); prints each target's final line and stats.
# Fails when a target found a crash, a sanitizer report, a broken check or a
# hang.
# usage: [FUZZ_WORKERS=N] scripts/fuzz.sh SECONDS TARGET...
set -uo pipefail
seconds=$1
shift
workers=${FUZZ_WORKERS:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build/fuzz
mkdir -p "$out/findings"
fork=()
if [ "$workers" -gt 1 ]; then fork=(-fork="$workers"); fi
pids=()
for t in "$@"; do
  mkdir -p "$out/corpus/$t"
  (cd "$out/findings" &&
    exec "$out/fuzz/fuzz_$t" "$out/corpus/$t" "$root/fuzz/corpus/$t" "${fork[@]}" \
      -max_total_time="$seconds" -timeout=20 -close_fd_mask=3 -print_final_stats=1 \
      -artifact_prefix="$out/findings/$t-" >"$out/fuzz_$t.log" 2>&1) &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  t=${*:i+1:1}
  if ! wait "${pids[$i]}"; then status=1; fi
  echo "== fuzz_$t"
  if [ "$workers" -gt 1 ]; then
    # Fork mode: the parent's last progress line counts every worker's runs.
    grep -E '^#[0-9]+: cov' "$out/fuzz_$t.log" | tail -n 1
    grep -E 'ERROR|SUMMARY|store_fuzz:|crash-|timeout-' "$out/fuzz_$t.log" || true
  else
    grep -E 'DONE|^stat::|ERROR|SUMMARY|store_fuzz:' "$out/fuzz_$t.log" | grep -v 'stat::peak' || true
  fi
done
exit $status
