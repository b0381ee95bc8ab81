#!/usr/bin/env bash
# Runs atspi_check.py as a screen reader meets the program: on its own
# Xvfb display, inside its own D-Bus session (which starts the
# accessibility bus on demand).
#   atspi_check.sh PROGRAM [--list]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
# At its designed size, whatever zoom this machine's user chose last.
export CORVANEL_ZOOM=100
# The system's Python, where Debian puts pyatspi; the buses' own chatter is
# left out.
dbus-run-session -- /usr/bin/python3 "$here/atspi_check.py" "$@" 2>&1 |
  grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
    -e 'SpiRegistry daemon' -e 'XDG_RUNTIME_DIR'
