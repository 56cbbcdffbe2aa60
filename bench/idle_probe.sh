#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Wake-ups and CPU of the game in its window while nothing moves, under a
# virtual display: for each screen the program is driven there by a script,
# left 5 s to settle, then its main thread's context switches (each one a
# wake-up) and CPU time, the whole process's CPU and the display server's CPU
# are read from /proc over SECONDS (default 20). The display server's CPU
# with no client at all is the idle baseline.
#
#   bench/idle_probe.sh [-s SECONDS] [-o SCREENS] BINARY...
#
# Each BINARY is a tablorum program (the build before a change and the build
# after, side by side, in one run); SCREENS is a comma list of menu, chooser,
# table, pause, win (default all). The win popup is reached from a saved game
# one move from its end, written by bench_win_position (next to this
# script's build), then finished by the script's last drag.
set -euo pipefail

seconds=20
screens=menu,chooser,table,pause,win
while getopts "s:o:" opt; do
  case $opt in
    s) seconds=$OPTARG ;;
    o) screens=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || { echo "usage: $0 [-s SECONDS] [-o SCREENS] BINARY..." >&2; exit 2; }

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
assets=$root/build/release/assets
winpos=$root/build/release/bench/bench_win_position
work=$(mktemp -d /tmp/tablorum-idle.XXXXXX)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own.
for n in $(seq 90 140); do
  [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
  Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  display=:$n
  break
done
sleep 1
kill -0 "$xvfb_pid"
hz=$(getconf CLK_TCK)

ticks() { awk '{print $14 + $15}' "$1"; }
switches() { awk '/^voluntary_ctxt_switches/{v=$2} /^nonvoluntary_ctxt_switches/{n=$2} END{print v + n}' "$1"; }
percent() { awk -v t="$1" -v hz="$hz" -v s="$seconds" 'BEGIN{printf "%.2f", t / hz / s * 100}'; }

# The display server alone, for the baseline.
x0=$(ticks /proc/$xvfb_pid/stat)
sleep "$seconds"
x1=$(ticks /proc/$xvfb_pid/stat)
echo "idle display server: $(percent $((x1 - x0)))% of a core over ${seconds}s; load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-8s %-40s %12s %12s %12s %12s\n' screen binary wakeups/s main-cpu% process-cpu% display-cpu%

# Scripts, in design units from the top-left of the 450 x 800 window.
cat > "$work/menu.txt" <<'S'
wait 200
S
cat > "$work/chooser.txt" <<'S'
wait 200
tap 160 455
wait 60
S
cat > "$work/table.txt" <<'S'
wait 600
S
cat > "$work/pause.txt" <<'S'
wait 600
key back
wait 60
S

for bin in "$@"; do
  for screen in ${screens//,/ }; do
    data=$work/data-$screen
    rm -rf "$data"
    mkdir -p "$data"
    args=(--assets "$assets" --data-dir "$data" --size 450x800)
    case $screen in
      table | pause) args+=(--game Klondike --script "$work/$screen.txt") ;;
      win)
        "$winpos" "$data" "$work/win.txt" >/dev/null
        args+=(--game Thistlemoorby --script "$work/win.txt")
        ;;
      *) args+=(--script "$work/$screen.txt") ;;
    esac
    DISPLAY=$display SDL_AUDIODRIVER=dummy "$bin" "${args[@]}" >/dev/null 2>&1 &
    pid=$!
    # The script's frames, the count-up and the effects, then the settle time.
    case $screen in win) sleep 25 ;; table | pause) sleep 16 ;; *) sleep 9 ;; esac
    t=/proc/$pid/task/$pid
    s0=$(switches "$t/status") m0=$(ticks "$t/stat") p0=$(ticks /proc/$pid/stat) x0=$(ticks /proc/$xvfb_pid/stat)
    sleep "$seconds"
    s1=$(switches "$t/status") m1=$(ticks "$t/stat") p1=$(ticks /proc/$pid/stat) x1=$(ticks /proc/$xvfb_pid/stat)
    kill -TERM "$pid"
    wait "$pid" || true
    printf '%-8s %-40s %12s %12s %12s %12s\n' "$screen" "$(basename "$(dirname "$bin")")/$(basename "$bin")" \
      "$(awk -v d=$((s1 - s0)) -v s="$seconds" 'BEGIN{printf "%.1f", d / s}')" \
      "$(percent $((m1 - m0)))" "$(percent $((p1 - p0)))" "$(percent $((x1 - x0)))"
  done
done
