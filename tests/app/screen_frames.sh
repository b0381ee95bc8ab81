#!/usr/bin/env bash
# Runs the screen frames test as a class's projector meets the program: a
# 3840 x 2160 X server (Xvfb) with a window manager that puts windows in
# full screen (Openbox).
#   screen_frames.sh TEST_PROGRAM [gtest options...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/display.sh
source "$here/../../scripts/display.sh"
trap stop_display EXIT
start_display 3840x2160
# The window manager, which the test may pause as a busy machine would.
export CORVANEL_TEST_DESKTOP_PID=${display_pids[1]}
"$@"
