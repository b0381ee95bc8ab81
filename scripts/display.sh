#!/usr/bin/env bash
# Sourced by the scripts that run the real window on a screen of a chosen
# size: a real X server (Xvfb, the xcb platform) on a display number it
# picks itself, with a window manager that frames windows and puts them in
# full screen (Openbox), as a classroom's desktop does.
#   source scripts/display.sh; start_display WxH; ...; stop_display
# start_display exports DISPLAY and QT_QPA_PLATFORM; start_server WxH
# starts the X server alone and exports DISPLAY; stop_display (for the
# caller's EXIT trap) ends what they started. Each waits for its program to
# be ready, the server to give its display number and the window manager
# to announce itself, however busy the machine, for at most
# $display_patience seconds; one that does not fails saying which.
display_pids=()
display_patience=${display_patience:-60}

start_server() {
  local size=$1 scratch fd number=
  scratch=$(mktemp -d)
  mkfifo "$scratch/number"
  # Xvfb writes the number of the display it took, free when it looked,
  # once it takes connections; two servers starting at once never share one.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$scratch/number" \
    >"$scratch/log" 2>&1 &
  display_pids+=($!)
  exec {fd}<"$scratch/number"
  read -r -t "$display_patience" -u "$fd" number || true
  exec {fd}<&-
  if [ -z "$number" ]; then
    echo "Xvfb gave no display number within $display_patience s:" >&2
    tail -n 20 "$scratch/log" >&2
    rm -rf "$scratch"
    return 1
  fi
  rm -rf "$scratch"
  export DISPLAY=:$number
}

start_display() {
  start_server "$1" || return 1
  export QT_QPA_PLATFORM=xcb
  # Running once it announces itself on the root window, naming a window of
  # its own that names itself back. On a busy machine Openbox now and then
  # dies as it starts (a segmentation fault): it is started again.
  local wm status deadline=$((SECONDS + display_patience))
  while [ $SECONDS -lt $deadline ]; do
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    until window_manager_announced && kill -0 "$wm" 2>/dev/null; do
      if ! kill -0 "$wm" 2>/dev/null; then
        wait "$wm" && status=0 || status=$?
        echo "openbox ended (status $status) before it announced itself on $DISPLAY;" \
          "starting it again" >&2
        continue 2
      fi
      [ $SECONDS -lt $deadline ] || break 2
      sleep 0.05
    done
    display_pids+=("$wm")
    return 0
  done
  kill "$wm" 2>/dev/null || true
  echo "openbox did not announce itself on $DISPLAY within $display_patience s" >&2
  return 1
}

window_manager_announced() {
  local id
  id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$id" ] && xprop -id "$id" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id # $id"
}

stop_display() {
  local i pid
  for ((i = ${#display_pids[@]} - 1; i >= 0; i--)); do
    kill "${display_pids[$i]}" 2>/dev/null || true
  done
  for pid in ${display_pids[@]+"${display_pids[@]}"}; do
    wait "$pid" 2>/dev/null || true
  done
}
