#!/bin/sh
# Runs quillomar on an X server of its own, types an example into it as a user
# would and checks that the window shows the result.
#
#   real_window_test.sh QUILLOMAR SHOWN_RESULT_CHECK
#
# A failed check leaves crops of what was expected and what was shown as PNG
# files in the working folder.
set -eu
. "$(dirname "$0")/../virtual_display.sh"

program=$1
check=$2
work=$(mktemp -d)
started=""

trap clean_up_on_exit EXIT
trap 'exit 1' HUP INT TERM

fail() {
  echo "real_window_test: $*" >&2
  exit 1
}

rm -f blank-Label*.png result-Label*.png

start_virtual_display "$work"
started=$display_server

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
