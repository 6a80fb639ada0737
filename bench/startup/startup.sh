#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of Quorvane against the floor program (bench/startup/StartupFloor.cpp)
# on a private Xvfb display, the two run by turns so that both see the same
# load. For each run the stopwatch (bench/startup/FirstFrame.cpp) gives the
# time from launch until the window is mapped, until its first complete frame
# is drawn (the last drawing before the window stays still for QUIET_MS, 300 by
# default), and the peak resident memory (VmHWM) at that point.
#
#   bench/startup/startup.sh [BUILD_DIR] [RUNS]     (defaults: build, 10)
#
# Goals: first complete frame within 1.5 x the floor's, peak memory within
# 12 MB of it. Exits 1 when a goal is missed. Needs xvfb and the stopwatch's
# xcb-damage (scripts/setup.sh). Other settings pass through to both programs,
# e.g. QT_SCALE_FACTOR=2 for a 2x screen.
set -euo pipefail

build=${1:-build}
runs=${2:-10}
quiet=${QUIET_MS:-300}
program=$build/ui/quorvane
floor=$build/bench/startup/startup_floor
stopwatch=$build/bench/startup/startup_first_frame
for exe in "$program" "$floor" "$stopwatch"; do
  [ -x "$exe" ] || { echo "startup.sh: $exe is missing; build quorvane, startup_floor and startup_first_frame" >&2; exit 2; }
done

# A display number nobody uses. -noreset: without it the server resets each
# time its last client leaves, refusing connections meanwhile.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.05
done
export DISPLAY=":$display"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# measure EXE: sets map, frame (ms from launch) and kb (VmHWM)
measure() {
  local out
  out=$("$stopwatch" "$quiet" "$1" 2>/dev/null) || { echo "startup.sh: $1 showed no complete frame" >&2; exit 2; }
  read -r map frame kb <<<"$out"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One unrecorded round fills the page cache for both.
measure "$floor"
measure "$program"

printf '%-4s  %10s %10s %10s  %10s %10s %10s\n' run "floor map" "frame" "VmHWM KB" "quorv. map" "frame" "VmHWM KB"
fmap=() fframe=() fkb=() pmap=() pframe=() pkb=()
for i in $(seq "$runs"); do
  # Alternate which goes first, so neither always follows the other.
  if ((i % 2)); then order=(floor program); else order=(program floor); fi
  for who in "${order[@]}"; do
    if [ "$who" = floor ]; then
      measure "$floor"; fmap+=("$map") fframe+=("$frame") fkb+=("$kb")
    else
      measure "$program"; pmap+=("$map") pframe+=("$frame") pkb+=("$kb")
    fi
  done
  printf '%-4s  %10s %10s %10s  %10s %10s %10s\n' "$i" "${fmap[-1]}" "${fframe[-1]}" "${fkb[-1]}" \
    "${pmap[-1]}" "${pframe[-1]}" "${pkb[-1]}"
done

m() { printf '%s\n' "$@" | median; }
fm=$(m "${fmap[@]}") ff=$(m "${fframe[@]}") fk=$(m "${fkb[@]}")
pm=$(m "${pmap[@]}") pf=$(m "${pframe[@]}") pk=$(m "${pkb[@]}")
printf '%-4s  %10s %10s %10s  %10s %10s %10s\n' median "$fm" "$ff" "$fk" "$pm" "$pf" "$pk"

map_ratio=$(awk -v p="$pm" -v f="$fm" 'BEGIN { printf "%.2f", p / f }')
frame_ratio=$(awk -v p="$pf" -v f="$ff" 'BEGIN { printf "%.2f", p / f }')
extra=$(awk -v p="$pk" -v f="$fk" 'BEGIN { printf "%.1f", (p - f) / 1024 }')
verdict=0
if awk -v r="$frame_ratio" 'BEGIN { exit !(r <= 1.5) }'; then t=met; else t=MISSED; verdict=1; fi
if awk -v e="$extra" 'BEGIN { exit !(e <= 12) }'; then k=met; else k=MISSED; verdict=1; fi
echo "window mapped:         ${map_ratio} x the floor"
echo "first complete frame:  ${frame_ratio} x the floor (goal <= 1.5): $t"
echo "peak memory:           ${extra} MB above the floor (goal <= 12 MB): $k"
exit "$verdict"
