#!/bin/sh
# Runs quillomar under a real window manager on an X server of its own and
# tries to maximise it as a user would: a double-click on the caption, and the
# window manager's own maximise request (as a task bar or key binding sends
# it). The client area must end at its designed 356 x 356 pixels. A window
# manager that honours the window's hints must not even offer to maximise it,
# and the window must not grow for a moment; one that ignores them maximises
# it, and the program must undo that.
#
#   window_manager_test.sh WINDOW_MANAGER HONOURS_HINTS(yes|no) QUILLOMAR
#
# Exits 77 (skipped) where the window manager or a tool of the test is not
# installed.
set -eu
. "$(dirname "$0")/../support/fail_and_skip.sh"
. "$(dirname "$0")/../support/virtual_display.sh"
. "$(dirname "$0")/maximise_attempts.sh"

manager=$1
honours=$2
program=$3
begin_display_test "window_manager_test ($manager)"

need "$manager" xdotool xprop xwininfo xev wmctrl

start_virtual_display "$work"
# xfwm4 keeps its settings in xfconf, which it reaches over the session bus.
start_session_bus "$work"

case $manager in
  xfwm4) set -- xfwm4 --compositor=off ;;
  *) set -- "$manager" ;;
esac
"$@" >"$work/manager.log" 2>&1 &
manager_pid=$!
started="$manager_pid $started"
manager_running() {
  kill -0 "$manager_pid" 2>/dev/null || fail "the window manager exited at start"
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
wait_for manager_running || fail "the window manager did not take over the screen"

start_framed_program "$work/quillomar.log"

allowed=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
echo "$allowed"
if [ "$honours" = yes ]; then
  case $allowed in
    *MAXIMIZE*) fail "a maximise action is offered" ;;
  esac
fi

watch_sizes "$work/sizes.log"

double_click_caption
request_maximise

sizes=$(sizes_taken "$work/sizes.log")
echo "sizes taken meanwhile: ${sizes:-none}"
if [ "$honours" = yes ]; then
  for size in $sizes; do
    [ "$size" = 356x356 ] || fail "the window was maximised for a moment, to $size"
  done
else
  # Shows that the attempts reached the window manager, and were undone.
  [ -n "$(printf '%s\n' $sizes | grep -vx 356x356)" ] ||
    fail "the window manager did not maximise the window; the test did not reach it"
fi
