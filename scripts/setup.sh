#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Quorvane need,
# and nothing when they are all there. Works as root or through sudo.
set -euo pipefail

packages=(
  # build
  g++ make cmake pkg-config
  qt6-base-dev libjpeg62-turbo-dev
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  # the start-up benchmark watches for the window with xev
  x11-utils
  # fuzzing
  clang libclang-rt-dev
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
