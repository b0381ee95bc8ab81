#!/usr/bin/env bash
# Builds Corvanel's Debian package from the release build:
#   bash scripts/package.sh    ->  build/release/corvanel_<version>_<arch>.deb
# Installs what is missing, builds the program and its support documents in
# build/release (not the tests or benchmarks) and packs what
# `cmake --install` installs with CPack.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -- corvanel corvanel_docs
cpack --config build/release/CPackConfig.cmake
