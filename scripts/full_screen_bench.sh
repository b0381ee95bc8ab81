#!/usr/bin/env bash
# Playing on a 4K projector: the window in full screen on a 3840 x 2160
# screen, at the zoom full screen picks, on a real X server (Xvfb, the xcb
# platform) with a window manager that puts windows in full screen
# (Openbox), where showing the pixels costs what it costs a user. Times
# each tab's played year beside the floor, and a zoom step beside a
# repaint of the window at the same zoom, in one run:
#   bash scripts/full_screen_bench.sh [WxH] [benchmark options...]
# With BEFORE=<another build's corvanel_bench> the two builds take turns,
# ROUNDS times (2 unless set), on the same screen, each round's output
# headed by the build it comes from: compare their ratios.
# Installs what is missing (Xvfb, Openbox, xprop) and builds the benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
size=${1:-3840x2160}
shift || true
bash scripts/setup.sh test xvfb openbox x11-utils
bin=build/release
[ -x $bin/bench/corvanel_bench ] ||
  bash scripts/build.sh $bin -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANEL_BUILD_BENCH=ON -- \
    corvanel_bench
source scripts/display.sh
trap stop_display EXIT
start_display "$size"
if [ -z "${BEFORE:-}" ]; then
  $bin/bench/corvanel_bench --benchmark_filter='full-screen' "$@"
  exit
fi
for round in $(seq "${ROUNDS:-2}"); do
  for build in "$BEFORE" "$bin/bench/corvanel_bench"; do
    echo "== round $round: $build"
    "$build" --benchmark_filter='full-screen' "$@"
  done
done
