#!/usr/bin/env bash
# Builds Corvanel's Debian package from the release build:
#   bash scripts/package.sh    ->  build/release/corvanel_<version>-<revision>_<arch>.deb
# Installs only what building the package needs (when missing: sudo and the
# network), builds the program, its support documents, its manual page,
# changelog and guides in build/release (not the tests or benchmarks) with
# Debian's hardening flags, and packs what `cmake --install` installs with
# CPack.
# Everything dated carries the last commit's date, and the package's modes
# and bytes do not depend on the builder's umask, time zone or folder, so
# that two builds of one commit give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh package
# What is built and packed readable for every user, as installed programs
# are: the package's members keep the modes they were written with.
umask 022
# The last commit's date, unless the builder pins another.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
bash scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -- \
  corvanel corvanel_docs corvanel_manual corvanel_changelog corvanel_guides
cpack --config build/release/CPackConfig.cmake
