# Sourced by the scripts that run the program on an X server of their own,
# after fail_and_skip.sh.

# begin_display_test NAME [HOOK]: the start of such a script. Names the test
# NAME in what fail and skip say, makes the folder $work for its files and
# logs, with no process in $started yet, and sets the traps that clean up on
# every way out: `clean_up_on_exit [HOOK]` on exit, a failure on a signal.
begin_display_test() {
  test_name=$1
  work=$(mktemp -d)
  started=""
  # shellcheck disable=SC2064 # the hook is named now, once
  trap "clean_up_on_exit ${2-}" EXIT
  trap 'exit 1' HUP INT TERM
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

# start_virtual_display WORK: starts Xvfb at 96 dpi, the resolution the form is
# laid out for, on a display no one uses, and exports what an X client needs
# to reach it, with a runtime folder, a home and XDG folders of its own, so
# that no setting of this machine's user counts and nothing is written into
# that user's home; the user's session bus is left out too. Its files go into the folder WORK; its process id is added
# to $started, for the exit trap to stop, and left in $display_server. Skips
# the test where Xvfb or xauth is missing; exits the script if the server
# does not start.
start_virtual_display() {
  need Xvfb xauth
  # The server takes any cookie in the file; a client needs the one listed for
  # its display, which is known only once the server has picked a free one.
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  XAUTHORITY="$1/Xauthority"
  export XAUTHORITY
  : >"$XAUTHORITY"
  xauth -q add :0 . "$cookie"
  : >"$1/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset -auth "$XAUTHORITY" \
    3>"$1/display" 2>"$1/xvfb.log" &
  display_server=$!
  started="$display_server ${started-}"
  display_ready() {
    if ! kill -0 "$display_server" 2>/dev/null; then
      echo "Xvfb did not start:" >&2
      cat "$1/xvfb.log" >&2
      exit 1
    fi
    grep -q '^[0-9][0-9]*$' "$1/display"
  }
  wait_for display_ready "$1" || { echo "Xvfb gave no display number" >&2; exit 1; }
  DISPLAY=":$(cat "$1/display")"
  export DISPLAY
  xauth -q add "$DISPLAY" . "$cookie"

  export QT_QPA_PLATFORM=xcb
  XDG_RUNTIME_DIR="$1/runtime"
  HOME="$1/home"
  XDG_CONFIG_HOME="$HOME/.config"
  XDG_DATA_HOME="$HOME/.local/share"
  XDG_STATE_HOME="$HOME/.local/state"
  XDG_CACHE_HOME="$HOME/.cache"
  export XDG_RUNTIME_DIR HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_CACHE_HOME
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME"
  unset DBUS_SESSION_BUS_ADDRESS
}

# start_session_bus WORK: starts a D-Bus session bus of the test's own, its
# files in the folder WORK, exports its address and adds its process id to
# $started. Programs that find no bus would otherwise start one through
# dbus-launch, which a minimal system lacks, or reach the user's.
start_session_bus() {
  need dbus-daemon
  dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$1/bus.address" 4>"$1/bus.pid" 2>"$1/bus.log" || fail "no session bus: $(cat "$1/bus.log")"
  DBUS_SESSION_BUS_ADDRESS=$(cat "$1/bus.address")
  export DBUS_SESSION_BUS_ADDRESS
  started="$(cat "$1/bus.pid") $started"
}

# window_shown PID TITLE: whether a window titled TITLE (a pattern that
# xdotool matches regardless of case, anchored at both ends) is mapped on
# $DISPLAY, leaving its id in $window; fails the test if the process PID,
# which is to show it, has exited. Only a mapped window counts: Qt also makes
# unmapped ones with the same title.
window_shown() {
  kill -0 "$1" 2>/dev/null || fail "quillomar exited while a window named $2 was looked for"
  window=$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -n 1)
  [ -n "$window" ]
}

# wait_for_window PID TITLE: waits until window_shown PID TITLE, and fails the
# test if it does not come to be.
wait_for_window() {
  wait_for window_shown "$1" "$2" || fail "no window named $2 appeared"
}

# type_example: types the typical case into the window $window, focused
# first, since there may be no window manager to hand out the focus: 0 for the
# section azimuth, 60 for the dip direction and 45 for the true dip, which
# shows 26.57 and "\".
type_example() {
  xdotool windowfocus --sync "$window"
  xdotool type 0
  xdotool key Tab
  xdotool type 60
  xdotool key Tab
  xdotool type 45
}

# The exit trap of a script that uses start_virtual_display, set as
# `clean_up_on_exit [HOOK]` (begin_display_test sets it so). Stops the
# processes listed in $started and waits for them, runs the function HOOK if
# one is named (it may set $status to fail the script), shows the non-empty
# logs in the folder $work when the script fails (77 is a skip, not a
# failure), removes that folder and exits with the script's status.
clean_up_on_exit() {
  status=$?
  for pid in $started; do kill "$pid" 2>/dev/null || true; done
  wait
  if [ "$#" -gt 0 ]; then "$1"; fi
  if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    for log in "$work"/*.log; do
      [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; } >&2
    done
  fi
  rm -rf "$work"
  exit "$status"
}
