#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the golden pictures of the panels (tests/ui/golden) anew from the
# current build, after a deliberate change of the look; look at them before
# committing. Uses the fonts scripts/setup.sh installs, offscreen.
#   scripts/update-goldens.sh [build directory, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" --target panel_golden_tests -j2
QUORVANE_UPDATE_GOLDENS=1 QT_QPA_PLATFORM=offscreen "$build/tests/ui/panel_golden_tests"
git status --short tests/ui/golden
