#!/usr/bin/env bash
# Installs whatever Corvanel needs to build, test and run that is missing.
# Quick and harmless when everything is already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev libvulkan-dev
  libgtest-dev libbenchmark-dev
  fonts-urw-base35
  xvfb dbus-daemon at-spi2-core python3-pyatspi  # the screen reader check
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
