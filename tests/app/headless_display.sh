# shellcheck shell=bash
# Sourced by the screen reader checks: starts Xvfb on a display of its own
# choosing, exports DISPLAY, and on exit stops it and removes the caller's
# scratch folder $work. A server that gives no display number fails the
# check, saying so.
# shellcheck source=../../scripts/display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/display.sh"
trap 'stop_display; rm -rf "$work"' EXIT
start_server 1280x900 || exit 1
