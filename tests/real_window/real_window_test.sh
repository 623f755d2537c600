#!/bin/sh
# Runs quillomar on an X server of its own, types an example into it as a user
# would and checks that the window shows the result.
#
#   real_window_test.sh QUILLOMAR SHOWN_RESULT_CHECK
#
# A failed check leaves crops of what was expected and what was shown as PNG
# files in the working folder.
set -eu

program=$1
check=$2
work=$(mktemp -d)
started=""

stop() {
  status=$?
  for pid in $started; do kill "$pid" 2>/dev/null || true; done
  wait
  if [ "$status" -ne 0 ]; then
    for log in "$work"/*.log; do
      [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; } >&2
    done
  fi
  rm -rf "$work"
  exit "$status"
}
trap stop EXIT
trap 'exit 1' HUP INT TERM

fail() {
  echo "real_window_test: $*" >&2
  exit 1
}

# Polls `$@` every tenth of a second for up to a minute.
wait_for() {
  tries=600
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

rm -f blank-Label*.png result-Label*.png

# The server takes any cookie in the file; a client needs the one listed for
# its display, which is known only once the server has picked a free one.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
export XAUTHORITY="$work/Xauthority"
: >"$XAUTHORITY"
xauth -q add :0 . "$cookie"
: >"$work/display"
# At 96 dpi, the resolution the form is laid out for.
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset -auth "$XAUTHORITY" \
  3>"$work/display" 2>"$work/xvfb.log" &
server_pid=$!
started=$server_pid
server_ready() {
  kill -0 "$server_pid" 2>/dev/null || fail "Xvfb did not start"
  grep -q '^[0-9][0-9]*$' "$work/display"
}
wait_for server_ready || fail "Xvfb gave no display number"
DISPLAY=":$(cat "$work/display")"
export DISPLAY
xauth -q add "$DISPLAY" . "$cookie"

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$program" 2>"$work/quillomar.log" &
program_pid=$!
started="$program_pid $started"

# xdotool matches names regardless of case; of the program's windows only the
# main one is mapped.
window_shown() {
  kill -0 "$program_pid" 2>/dev/null || fail "quillomar exited before showing its window"
  window=$(xdotool search --onlyvisible --name '^Quillomar$' 2>/dev/null | head -n 1)
  [ -n "$window" ]
}
wait_for window_shown || fail "no window named Quillomar appeared"

"$check" blank "$window" 1 "" "" "" "" "" || fail "the result labels are not blank at start"

# There is no window manager to hand out the focus.
xdotool windowfocus --sync "$window"
xdotool type 0
xdotool key Tab
xdotool type 60
xdotool key Tab
xdotool type 45

"$check" result "$window" 1 0 60 45 26.57 "\\" || fail "the window does not show the result"
