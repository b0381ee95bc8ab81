#!/usr/bin/env bash
# What the program holds after a lesson of zooming: the real window on a
# 3840 x 2160 screen (Xvfb, the xcb platform, Openbox), its memory (resident
# set) at 100% on the Earth's Orbit tab, then after CYCLES cycles of Zoom
# Out to 50%, Zoom In to the top and full screen in and out, back at 100%:
#   bash scripts/zoom_memory.sh [CYCLES] [WxH]
# Prints both figures in MB and their ratio. Installs what is missing (Xvfb,
# Openbox, xprop, xdotool) and builds the program.
set -euo pipefail
cd "$(dirname "$0")/.."
cycles=${1:-50}
size=${2:-3840x2160}
bash scripts/setup.sh run xvfb openbox x11-utils xdotool
bin=build/release
[ -x $bin/src/corvanel ] ||
  bash scripts/build.sh $bin -DCMAKE_BUILD_TYPE=RelWithDebInfo -- corvanel
settings=$(mktemp -d)
app=
source scripts/display.sh
trap 'kill $app 2>/dev/null; stop_display; rm -rf "$settings"' EXIT
start_display "$size"
export XDG_CONFIG_HOME=$settings
$bin/src/corvanel --zoom 100 >/dev/null 2>&1 &
app=$!
deadline=$((SECONDS + 60))
until xdotool search --name "Quenmoor: Corvanel" >/dev/null 2>&1; do
  kill -0 $app 2>/dev/null || { echo "the program ended before its window showed" >&2; exit 1; }
  [ $SECONDS -lt $deadline ] || { echo "the program's window did not show within 60 s" >&2; exit 1; }
  sleep 0.1
done
sleep 2
keys() {
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.15
  done
}
rss() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' /proc/$app/status; }
keys ctrl+Tab
sleep 2
before=$(rss)
for _ in $(seq "$cycles"); do
  for _ in $(seq 12); do keys ctrl+minus; done
  for _ in $(seq 12); do keys ctrl+plus; done
  keys F11
  sleep 1
  keys F11
  sleep 1
done
keys ctrl+0
sleep 3
after=$(rss)
echo "at 100%: $before MB before, $after MB after $cycles cycles," \
  "ratio $(awk -v a="$after" -v b="$before" 'BEGIN { printf "%.2f", a / b }')"
