#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the README's pictures into docs/: the main window after a salary
# calculation (10000 with 1000 insurance), after a bonus calculation (24000)
# and after a year of the comprehensive-income panel (2024, 10000 a month
# with 2000 insurance and a bonus of 36000), typed in and started with Enter
# by quorvane_snapshot, offscreen; and the after-tax curve opened after a
# bonus of 19000, inside a dead zone.
#   scripts/snapshot-readme.sh [build folder]    (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"

cmake --build "$build" --target quorvane_snapshot quorvane_curve
snapshot="$build/tools/snapshot/quorvane_snapshot"
mkdir -p docs
# A full stop as the decimal separator, whatever this machine's region says.
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
"$snapshot" salarycalc 10000 1000 docs/salary.png
"$snapshot" bonuscalc 24000 docs/bonus.png
"$snapshot" annualcalc 2024 10000 2000 36000 docs/annual.png
"$snapshot" curve 19000 docs/curve.png
echo "wrote docs/salary.png, docs/bonus.png, docs/annual.png and docs/curve.png"
