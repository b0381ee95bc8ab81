#!/usr/bin/env bash
# Playing on a 4K projector: the window in full screen on a 3840 x 2160
# screen, at the zoom full screen picks, on a real X server (Xvfb, the xcb
# platform) with a window manager that puts windows in full screen
# (Openbox), where showing the pixels costs what it costs a user. Times
# each tab's played year beside the floor at the same size in one run:
#   bash scripts/full_screen_bench.sh [WxH] [benchmark options...]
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
display=
for n in $(seq 150 199); do
  [ -e /tmp/.X$n-lock ] || { display=:$n; break; }
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=
trap 'kill $wm $xvfb 2>/dev/null; wait 2>/dev/null || true' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do
  [ -S "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.05
done
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# Running once it announces itself on the root window.
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
$bin/bench/corvanel_bench --benchmark_filter='full-screen' "$@"
