#!/usr/bin/env bash
# Installs whatever Corvanel needs to build, test and run that is missing.
# Quick and harmless when everything is already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libvulkan-dev
  # the print system's library: whether a print job was taken
  libcups2-dev
  libgtest-dev libbenchmark-dev
  # the test command's formatting check
  clang-format
  fonts-urw-base35
  # the Debian package and its checks: dpkg-shlibdeps and file find the
  # libraries the program needs; the desktop entry's and the metadata's
  # validators
  dpkg-dev file desktop-file-utils appstream
  # the screen reader checks: a display, a session bus, the accessibility
  # bus and Python's pyatspi; and Orca itself, speaking through
  # speech-dispatcher's espeak-ng voice, in a window manager, with keys
  # pressed by xdotool
  xvfb dbus-daemon at-spi2-core python3-pyatspi
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox xdotool
  # the spell check of every text the program shows
  hunspell hunspell-en-us
  "$@"  # what a caller needs besides, e.g. xvfb for the start-up timer
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" != 0 ]; then sudo=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
