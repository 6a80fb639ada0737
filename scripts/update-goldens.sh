#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the golden pictures (tests/ui/golden) anew from the current build,
# after a deliberate change of the look; look at them before committing.
# Uses the fonts scripts/setup.sh installs, offscreen. The suites that compare
# with them write them instead when QUORVANE_UPDATE_GOLDENS=1 (light palette
# only: the dark one must show the same):
#   - <panel>-<state>-light-<scale>x.png: each panel alone (panel_golden_tests);
#   - schedule-light-<scale>x.png: the schedule window (schedule_golden_tests);
#   - window-<panel>-<state>-light-<scale>x.png: the whole main window as the
#     snapshot command draws it (window_golden_tests).
#   scripts/update-goldens.sh [build directory, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" --target panel_golden_tests schedule_golden_tests window_golden_tests quorvane_snapshot -j2
for suite in panel_golden_tests schedule_golden_tests window_golden_tests; do
  QUORVANE_UPDATE_GOLDENS=1 QT_QPA_PLATFORM=offscreen "$build/tests/ui/$suite"
done
git status --short tests/ui/golden
