# Sourced by the tests that try to maximise the window $window on $DISPLAY.

# The client area as WIDTHxHEIGHT.
client_size() {
  xwininfo -id "$window" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }'
}

# start_framed_program LOG: starts $program with its messages in LOG, its
# process id in $program_pid, and waits until the window manager has put its
# frame around the window ($window); fails unless the client area is then
# 356 x 356.
start_framed_program() {
  "$program" 2>"$1" &
  program_pid=$!
  started="$program_pid $started"
  wait_for window_framed || fail "no framed window named Quillomar appeared"
  echo "at start: client area $(client_size)"
  [ "$(client_size)" = 356x356 ] || fail "the client area is $(client_size) at start"
}
window_framed() {
  window_shown "$program_pid" Quillomar &&
    xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='
}

# watch_sizes FILE: from now on, every size the window takes goes into FILE.
watch_sizes() {
  xev -id "$window" -event structure >"$1" 2>&1 &
  started="$! $started"
  sleep 0.5
}

# sizes_taken FILE: the sizes logged by watch_sizes, in order, each once.
sizes_taken() {
  sed -n 's/.*width \([0-9]*\), height \([0-9]*\).*/\1x\2/p' "$1" | uniq | tr '\n' ' '
}

# after_attempt WHAT: once an attempt to maximise has had a second to act,
# fails unless the client area is back at 356 x 356 and the window is not
# marked maximised.
after_attempt() {
  sleep 1
  wait_for unmaximised || fail "$1 left the client area $(client_size)"
  echo "after $1: client area $(client_size)"
}
unmaximised() {
  [ "$(client_size)" = 356x356 ] && ! xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED
}

# A double-click on the caption, which is centred above the client area in
# the frame's top extent.
double_click_caption() {
  eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print "left=" $4 }
    /Absolute upper-left Y/ { print "top=" $4 }')"
  caption=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //' | cut -d, -f3 | tr -d ' ')
  xdotool mousemove $((left + 178)) $((top - caption / 2)) sleep 0.2 click --repeat 2 --delay 80 1
  after_attempt "a double-click on the caption"
}

# The window manager's own maximise request, as a task bar or key binding
# sends it.
request_maximise() {
  wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
  after_attempt "the maximise request"
}
