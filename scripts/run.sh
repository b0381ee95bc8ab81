#!/usr/bin/env bash
# Installs what building and running Corvanel need that is missing, builds
# Corvanel with its pictures and support documents (not the tests or
# benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run
bash scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -- corvanel corvanel_docs
exec build/release/src/corvanel "$@"
