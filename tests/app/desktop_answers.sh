#!/usr/bin/env bash
# Runs the desktop answers test on a real X server (Xvfb) of a chosen size,
# with a window manager that the test may pause as a busy machine would
# (Openbox), or with none, as a kiosk's or a thin client's bare session.
#   desktop_answers.sh WxH [--no-window-manager] TEST_PROGRAM [gtest options...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/display.sh
source "$here/../../scripts/display.sh"
size=$1
shift
manager=yes
if [ "${1:-}" = --no-window-manager ]; then
  manager=no
  shift
fi
trap stop_display EXIT
start_display "$size"
if [ $manager = yes ]; then
  export CORVANEL_TEST_DESKTOP_PID=${display_pids[1]}
else
  # Ended before the program starts: the screen's root may still name it.
  kill "${display_pids[1]}"
  wait "${display_pids[1]}" 2>/dev/null || true
  unset CORVANEL_TEST_DESKTOP_PID
fi
"$@"
