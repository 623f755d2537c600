# Sourced by the scripts that run the program on an X server of their own.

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
# to reach it. Its files go into the folder WORK; its process id is left in
# $display_server, for the caller's exit trap to stop. Exits the script if the
# server does not start.
start_virtual_display() {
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
  export XDG_RUNTIME_DIR
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# The exit trap of a script that uses start_virtual_display, set with
#   trap 'clean_up_on_exit [HOOK]' EXIT
# Stops the processes listed in $started and waits for them, runs the
# function HOOK if one is named (it may set $status to fail the script),
# shows the non-empty logs in the folder $work when the script fails (77 is
# a skip, not a failure), removes that folder and exits with the script's
# status.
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
