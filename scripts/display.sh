#!/usr/bin/env bash
# Sourced by the scripts that run the real window on a screen of a chosen
# size: a real X server (Xvfb, the xcb platform) on a free display number,
# with a window manager that frames windows and puts them in full screen
# (Openbox), as a classroom's desktop does.
#   source scripts/display.sh; start_display WxH; ...; stop_display
# start_display exports DISPLAY and QT_QPA_PLATFORM; stop_display (for the
# caller's EXIT trap) ends both.
display_pids=()

start_display() {
  local size=$1 display=
  for n in $(seq 150 199); do
    [ -e /tmp/.X$n-lock ] || { display=:$n; break; }
  done
  [ -n "$display" ] || { echo "no free X display number" >&2; return 1; }
  Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  display_pids+=($!)
  export DISPLAY=$display QT_QPA_PLATFORM=xcb
  for _ in $(seq 100); do
    [ -S "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.05
  done
  openbox --sm-disable >/dev/null 2>&1 &
  display_pids+=($!)
  # Running once it announces itself on the root window.
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
}

stop_display() {
  local i
  for ((i = ${#display_pids[@]} - 1; i >= 0; i--)); do
    kill "${display_pids[$i]}" 2>/dev/null || true
  done
  wait 2>/dev/null || true
}
