#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quorvane and starts it: installs what is missing (scripts/setup.sh),
# configures and builds the default preset, then runs the program from the
# build tree. Needs a display; without one, run it as
#   xvfb-run -a scripts/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

# Without a display Qt would only stop with a toolkit error after the whole build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "scripts/run.sh: there is no display to show the window on (neither DISPLAY" >&2
  echo "nor WAYLAND_DISPLAY is set)." >&2
  echo "Run it on a virtual X display instead:  xvfb-run -a scripts/run.sh" >&2
  exit 2
fi

cmake --preset default
cmake --build --preset default --target quorvane
exec build/ui/quorvane
