#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of Quorvane against the floor program (bench/startup/StartupFloor.cpp)
# on a private Xvfb display: the time from launch until the window is mapped,
# and the peak resident memory (VmHWM) once the first frame is up.
#
#   bench/startup/startup.sh [BUILD_DIR] [RUNS]     (defaults: build, 10)
#
# Goals: time to window within 1.2 x the floor's, peak memory within 10 MB of it.
# Exits 1 when a goal is missed. Needs xvfb and x11-utils (xev; scripts/setup.sh).
set -euo pipefail

build=${1:-build}
runs=${2:-10}
program=$build/ui/quorvane
floor=$build/bench/startup/startup_floor
for exe in "$program" "$floor"; do
  [ -x "$exe" ] || { echo "startup.sh: $exe is missing; build the targets quorvane and startup_floor" >&2; exit 2; }
done

# A display number nobody uses. -noreset: without it the server resets each
# time its last client leaves, refusing connections meanwhile.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.05
done
export DISPLAY=":$display"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# xev reports every window mapped on the screen; reading its lines as they
# come times the map to the event rather than to a polling interval.
mkfifo "$work/events"
stdbuf -oL xev -root -event substructure >"$work/events" 2>/dev/null &
pids+=($!)
exec 3<"$work/events"
sleep 0.5  # xev selects its events after it starts

now_us() { local t=${EPOCHREALTIME/./}; echo "$t"; }

# measure EXE: sets ms (launch to window mapped) and kb (VmHWM, first frame up)
measure() {
  local exe=$1 start mapped pid line seen=no
  start=$(now_us)
  "$exe" >/dev/null 2>&1 &
  pid=$!
  while IFS= read -r -t 30 line <&3; do
    if [[ $line == MapNotify* ]]; then seen=yes; break; fi
  done
  mapped=$(now_us)
  [ "$seen" = yes ] || { echo "startup.sh: $exe showed no window within 30 s" >&2; exit 2; }
  sleep 0.5  # let the first frame be painted before the memory is read
  kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  ms=$(( (mapped - start) / 1000 ))
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One unrecorded round fills the page cache for both.
measure "$floor"
measure "$program"

printf '%-4s  %16s  %16s  %16s  %16s\n' run "floor ms" "quorvane ms" "floor VmHWM KB" "quorvane VmHWM KB"
floor_ms=() program_ms=() floor_kb=() program_kb=()
for i in $(seq "$runs"); do
  measure "$floor"; fms=$ms fkb=$kb
  measure "$program"; pms=$ms pkb=$kb
  floor_ms+=("$fms") program_ms+=("$pms") floor_kb+=("$fkb") program_kb+=("$pkb")
  printf '%-4s  %16s  %16s  %16s  %16s\n' "$i" "$fms" "$pms" "$fkb" "$pkb"
done

fm=$(printf '%s\n' "${floor_ms[@]}" | median)
pm=$(printf '%s\n' "${program_ms[@]}" | median)
fk=$(printf '%s\n' "${floor_kb[@]}" | median)
pk=$(printf '%s\n' "${program_kb[@]}" | median)
printf '%-6s  %16s  %16s  %16s  %16s\n' median "$fm" "$pm" "$fk" "$pk"

verdict=0
ratio=$(awk -v p="$pm" -v f="$fm" 'BEGIN { printf "%.2f", p / f }')
extra=$(awk -v p="$pk" -v f="$fk" 'BEGIN { printf "%.1f", (p - f) / 1024 }')
if awk -v r="$ratio" 'BEGIN { exit !(r <= 1.2) }'; then t=met; else t=MISSED; verdict=1; fi
if awk -v e="$extra" 'BEGIN { exit !(e <= 10) }'; then m=met; else m=MISSED; verdict=1; fi
echo "time to window: ${ratio} x the floor (goal <= 1.2): $t"
echo "peak memory:    ${extra} MB above the floor (goal <= 10 MB): $m"
exit "$verdict"
