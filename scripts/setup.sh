#!/usr/bin/env bash
# Installs with apt-get the Debian packages a command needs that are
# missing; quick and harmless when everything is already there.
#   setup.sh run [names...]       building and running Corvanel (scripts/run.sh)
#   setup.sh package [names...]   that, and making its Debian package (scripts/package.sh)
#   setup.sh test [names...]      that, and every test (scripts/test.sh)
# Names after the group are installed besides (xvfb for the start-up timer).
set -euo pipefail

# Building and running the program and its support documents.
run=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libvulkan-dev
  # the print system's library: whether a print job was taken
  libcups2-dev
  # the X client library's headers: the screen held while full screen's
  # old picture gives way to the new (Qt's X11 support loads the library)
  libxcb1-dev
  # the program's texts ("Helvetica" is Nimbus Sans) and the fonts the
  # support documents embed
  fonts-urw-base35 fonts-dejavu-core
  # the time-zone database: View → Place…'s list of places and the clocks'
  # summer time, in the built program and in its tests
  tzdata
)

# Making the Debian package: the last commit's date (git), dpkg-buildflags,
# dpkg-shlibdeps and file (the hardening flags and the libraries the
# program needs), and the manual page, made from the program's --help.
package=(git dpkg-dev file help2man)

# Every test: GoogleTest and Google Benchmark; ccache, which the
# developer's loop (README) builds through; the formatting check; the
# packaging tools that check the package (lintian, hardening-check from
# devscripts, the desktop entry's and the metadata's validators); the
# screen reader checks: a display, a session bus, the accessibility bus and
# Python's pyatspi, and Orca itself, speaking through speech-dispatcher's
# espeak-ng voice, in a window manager, with keys pressed by xdotool; the
# spell check of every text the program shows; the print test's own print
# system: cupsd, and lpadmin, cupsdisable and cupsreject to set up its
# queues (it never uses the machine's); RapidCheck, whose random key paths
# through the Place dialog (with their shrinking to the shortest failing
# path) hold its choice to its rule.
test=(
  libgtest-dev libbenchmark-dev librapidcheck-dev
  ccache
  clang-format
  lintian devscripts desktop-file-utils appstream
  xvfb dbus-daemon at-spi2-core python3-pyatspi
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox xdotool
  hunspell hunspell-en-us
  cups-daemon cups-client
)

group=${1:-}
shift || true
case "$group" in
run) packages=("${run[@]}") ;;
package) packages=("${run[@]}" "${package[@]}") ;;
test) packages=("${run[@]}" "${package[@]}" "${test[@]}") ;;
*)
  echo "usage: setup.sh run|package|test [package names...]" >&2
  exit 2
  ;;
esac
packages+=("$@")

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
