#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the golden pictures (tests/ui/golden) anew from the current build,
# after a deliberate change of the look; look at them before committing.
# Uses the fonts scripts/setup.sh installs, offscreen.
#   - <panel>-<state>-<palette>-<scale>x.png: each panel alone, drawn by
#     panel_golden_tests (QUORVANE_UPDATE_GOLDENS=1 makes it write);
#   - schedule-<palette>-<scale>x.png: the schedule window, drawn by
#     schedule_golden_tests;
#   - window-<panel>-<state>-<palette>-<scale>x.png: the whole main window,
#     drawn by the snapshot command under a light and a dark desktop palette
#     at device pixel ratio 1 and 2 (window_golden_tests compares them).
#   scripts/update-goldens.sh [build directory, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" --target panel_golden_tests schedule_golden_tests quorvane_snapshot -j2
QUORVANE_UPDATE_GOLDENS=1 QT_QPA_PLATFORM=offscreen "$build/tests/ui/panel_golden_tests"
QUORVANE_UPDATE_GOLDENS=1 QT_QPA_PLATFORM=offscreen "$build/tests/ui/schedule_golden_tests"

snapshot="$build/tools/snapshot/quorvane_snapshot"
# panel, state, snapshot arguments
shots=(
  "salary blank window salary"
  "salary calculated salarycalc 10000 1000"
  "bonus blank window bonus"
  "bonus calculated bonuscalc 24000"
)
for shot in "${shots[@]}"; do
  read -r panel state mode arguments <<<"$shot"
  for palette in light dark; do
    for scale in 1 2; do
      # shellcheck disable=SC2086 # the arguments are words
      QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale QUORVANE_SNAPSHOT_PALETTE=$palette \
        "$snapshot" "$mode" $arguments "tests/ui/golden/window-$panel-$state-$palette-${scale}x.png"
    done
  done
done
git status --short tests/ui/golden
