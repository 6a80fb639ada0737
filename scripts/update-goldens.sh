#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws the golden images of the main window that tests/ui/GoldenTest.cpp
# compares against: each panel, blank and after a calculation, under a light
# and a dark desktop palette, at device pixel ratio 1 and 2, drawn by the
# project's snapshot command. Run after a deliberate change of the look, view
# the PNGs, and commit them.
#
#   scripts/update-goldens.sh [build folder]     (default: build)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
snapshot="$build/tools/snapshot/quorvane_snapshot"
golden="$root/tests/ui/golden"
[ -x "$snapshot" ] || { echo "no $snapshot: build the quorvane_snapshot target first" >&2; exit 1; }
mkdir -p "$golden"

# panel, state, snapshot arguments
shots=(
  "salary blank window salary"
  "salary calc salarycalc 10000 1000"
  "bonus blank window bonus"
  "bonus calc bonuscalc 24000"
)
for shot in "${shots[@]}"; do
  read -r panel state mode arguments <<<"$shot"
  for palette in light dark; do
    for scale in 1 2; do
      out="$golden/$panel-$state-$palette-${scale}x.png"
      # shellcheck disable=SC2086 # the arguments are words
      QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale QUORVANE_SNAPSHOT_PALETTE=$palette \
        "$snapshot" "$mode" $arguments "$out"
      echo "$out"
    done
  done
done
