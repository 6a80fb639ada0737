#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quorvane and starts it: installs what building and running need and
# is missing (scripts/setup.sh --run; the test tools stay out),
# configures and builds the default preset, then runs the program from the
# build tree. Needs a display; without one, run it as
#   xvfb-run -a scripts/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh --run

# Without a display Qt would only stop with a toolkit error after the whole build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "scripts/run.sh: there is no display to show the window on (neither DISPLAY" >&2
  echo "nor WAYLAND_DISPLAY is set)." >&2
  echo "Run it on a virtual X display instead:  xvfb-run -a scripts/run.sh" >&2
  exit 2
fi

# A build folder of its own, without the tests, which would need the test tools.
cmake --preset run
cmake --build --preset run
exec build-run/ui/quorvane "$@"
