#!/usr/bin/env bash
# Runs orca_check.py as a blind student meets the program: the screen
# reader Orca on its own Xvfb display with a window manager, inside its own
# D-Bus session (which starts the accessibility bus on demand), speaking
# through speech-dispatcher to a null sound device.
#   orca_check.sh PROGRAM [--show]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
# shellcheck source=headless_display.sh
source "$here/headless_display.sh"
# A program that finds AT_SPI_BUS_ADDRESS set joins that bus but never
# registers on it: the session's own bus is found through D-Bus instead.
unset AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM
# Orca's and the window manager's settings stay in the scratch folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run" GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The system's Python, where Debian puts Orca's own modules.
dbus-run-session -- /usr/bin/python3 "$here/orca_check.py" "$1" "$work" "${@:2}" 2>&1 |
  grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
    -e 'SpiRegistry daemon' -e 'XDG_RUNTIME_DIR'
