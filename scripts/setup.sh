#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, testing and running Quorvane need,
# and nothing when they are all there. Works as root or through sudo.
set -euo pipefail

packages=(
  # build
  g++ make cmake pkg-config
  qt6-base-dev libjpeg62-turbo-dev
  # the curve plug-in: Qt Charts, whose CMake package needs Qt OpenGL's
  qt6-charts-dev libqt6opengl6-dev
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  # the start-up benchmark watches for the window with xev
  x11-utils
  # fuzzing
  clang libclang-rt-dev
  # the style check of the sources
  clang-format
  # the Debian package (dpkg-shlibdeps, file) and the validators of the menu
  # entry and the AppStream metainfo
  dpkg-dev file appstream desktop-file-utils
  # the end-to-end test: a D-Bus session with the accessibility bus, keys and
  # clicks into the X server, and Debian's python3 reading the accessible tree
  dbus-daemon at-spi2-core xdotool python3 python3-pyatspi
  # fonts for the skin and the windows: a Song face, a Kai face standing in
  # for FangSong, and a sans-serif face standing in for MS Sans Serif
  fontconfig fonts-arphic-gbsn00lp fonts-arphic-gkai00mp fonts-liberation2
)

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
