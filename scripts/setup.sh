#!/usr/bin/env bash
# Installs whatever Corvanel needs to build, test and run that is missing.
# Quick and harmless when everything is already there.
#   setup.sh [package names...]    everything, and those packages besides
#   setup.sh --package             only what building the Debian package needs
set -euo pipefail

# Building the program, its documents and its Debian package: what
# scripts/package.sh installs.
package_build=(
  cmake ninja-build g++ pkg-config git
  qt6-base-dev qt6-svg-dev libgl-dev libvulkan-dev
  # the print system's library: whether a print job was taken
  libcups2-dev
  # the program's texts ("Helvetica" is Nimbus Sans) and the fonts the
  # support documents embed
  fonts-urw-base35 fonts-dejavu-core
  # dpkg-buildflags, dpkg-shlibdeps and file (the flags, and the libraries
  # the program needs); the manual page, made from the program's --help
  dpkg-dev file help2man
  # the time-zone database: View → Place…'s list of places and the clocks'
  # summer time, in the built program and in its tests
  tzdata
)

# The packaging tools that check the package: lintian, hardening-check
# (devscripts), the desktop entry's and the metadata's validators.
package_checks=(lintian devscripts desktop-file-utils appstream)

packages=(
  "${package_build[@]}"
  libgtest-dev libbenchmark-dev
  # the test command's formatting check
  clang-format
  "${package_checks[@]}"
  # the screen reader checks: a display, a session bus, the accessibility
  # bus and Python's pyatspi; and Orca itself, speaking through
  # speech-dispatcher's espeak-ng voice, in a window manager, with keys
  # pressed by xdotool
  xvfb dbus-daemon at-spi2-core python3-pyatspi
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox xdotool
  # the spell check of every text the program shows
  hunspell hunspell-en-us
  # the print test's own print system: cupsd, and lpadmin, cupsdisable and
  # cupsreject to set up its queues (it never uses the machine's)
  cups-daemon cups-client
  "$@"  # what a caller needs besides, e.g. xvfb for the start-up timer
)
if [ "${1:-}" = --package ]; then
  packages=("${package_build[@]}")
fi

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
