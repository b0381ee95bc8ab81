#!/usr/bin/env bash
# Start-up time as a user meets it: each program is launched as a whole
# process on a fresh Xvfb (no window manager) and timed to the first painted
# frame of its window, Corvanel beside a bare Qt window with one tab panel,
# in turns:
#   bash scripts/startup_time.sh [runs]     (default 21 runs each)
# Installs what is missing (Xvfb among it) and builds what it times.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
bash scripts/setup.sh test xvfb
bin=build/release
if [ ! -x $bin/bench/corvanel_startup_time ] || [ ! -x $bin/bench/corvanel_bare_window ] ||
   [ ! -x $bin/src/corvanel ]; then
  bash scripts/build.sh $bin -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANEL_BUILD_BENCH=ON -- \
    corvanel corvanel_docs corvanel_bare_window corvanel_startup_time
fi
source scripts/display.sh
trap stop_display EXIT
start_server 1280x900
unset QT_QPA_PLATFORM
$bin/bench/corvanel_startup_time --runs "$runs" \
  "$bin/bench/corvanel_bare_window" "$bin/src/corvanel"
