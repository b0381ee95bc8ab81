#!/usr/bin/env bash
# Runs atspi_check.py as a screen reader meets the program: on its own
# Xvfb display, inside its own D-Bus session (which starts the
# accessibility bus on demand).
#   atspi_check.sh PROGRAM [--list]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
# shellcheck source=headless_display.sh
source "$here/headless_display.sh"
# At its designed size, whatever zoom this machine's user chose last.
export CORVANEL_ZOOM=100
# Settings of its own: a place remembered by the user would move the bars.
export XDG_CONFIG_HOME="$work/config"
# The system's Python, where Debian puts pyatspi; the buses' own chatter is
# left out.
dbus-run-session -- /usr/bin/python3 "$here/atspi_check.py" "$@" 2>&1 |
  grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
    -e 'SpiRegistry daemon' -e 'XDG_RUNTIME_DIR'
