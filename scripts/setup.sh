#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Quorvane needs, and nothing when they are all
# there. Works as root or through sudo.
#   bash scripts/setup.sh         everything: build, run, tests, benchmarks, fuzzing
#   bash scripts/setup.sh --run   only what building and running the program need
set -euo pipefail

usage="usage: bash scripts/setup.sh [--run]"
only_run=false
case "${1:-}" in
  "") ;;
  --run) only_run=true ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

run_packages=(
  # build
  g++ make cmake pkg-config
  qt6-base-dev libjpeg62-turbo-dev
  # Qt's per-screen scale factor, for screens smaller than the window
  qt6-base-private-dev
  # fontconfig's header: the font configuration is read during start-up
  libfontconfig-dev
  # the curve plug-in: Qt Charts, whose CMake package needs Qt OpenGL's
  qt6-charts-dev libqt6opengl6-dev
  # fonts for the skin and the windows: a Song face, a Kai face standing in
  # for FangSong, and a sans-serif face standing in for MS Sans Serif
  fontconfig fonts-arphic-gbsn00lp fonts-arphic-gkai00mp fonts-liberation2
  # Qt's own words in Chinese: a field's context menu, a box's buttons
  qt6-translations-l10n
  # a virtual display for machines without one (xvfb-run -a scripts/run.sh)
  xvfb xauth
)

test_packages=(
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # the start-up benchmark watches the window's map and its drawing through
  # the X DAMAGE extension (xcb-damage), and reads peak memory with time -v
  x11-utils libxcb1-dev libxcb-damage0-dev time
  # fuzzing
  clang libclang-rt-dev
  # the style check of the sources, the shell scripts and the Python test
  clang-format shellcheck pyflakes3
  # the Debian package (dpkg-shlibdeps, file), its check with lintian, and
  # the validators of the menu entry and the AppStream metainfo
  dpkg-dev file lintian appstream desktop-file-utils
  # the end-to-end test: a D-Bus session with the accessibility bus, keys and
  # clicks into the X server, Debian's python3 reading the accessible tree,
  # and xclip reading the clipboard after a result was copied
  dbus-daemon at-spi2-core xdotool python3 python3-pyatspi xclip
  # ... under a dark desktop theme (qt6ct's colour schemes), under a real
  # window manager, and the screenshot its colour checks read
  qt6ct openbox imagemagick
)

packages=("${run_packages[@]}")
if [ "$only_run" = false ]; then
  packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
