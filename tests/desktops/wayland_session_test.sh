#!/bin/sh
# Runs quillomar in a Wayland session of a real compositor, weston, shown in
# a window of an X server of its own so that xdotool can move its pointer.
#
# With XWayland (the usual session) the program opens its window on X11: it
# must carry the class of its desktop entry and ask the compositor for a frame
# without a maximise button, and a maximise request must leave the client area
# at 356 x 356. Without XWayland it opens a native Wayland window: the
# compositor must see the app_id of the desktop entry, and a press on the
# maximise button that Qt's own frame draws must be undone.
#
#   wayland_session_test.sh QUILLOMAR DESKTOP_ENTRY
#
# Exits 77 (skipped) where weston or a tool of the test is not installed, or
# weston cannot start on this machine.
set -eu
. "$(dirname "$0")/../support/fail_and_skip.sh"
. "$(dirname "$0")/../support/virtual_display.sh"
. "$(dirname "$0")/maximise_attempts.sh"

program=$1
entry=$2
begin_display_test wayland_session_test

need weston Xwayland xdotool xprop xwininfo xev wmctrl

start_virtual_display "$work"
unset QT_QPA_PLATFORM
screen=$DISPLAY

# No panel: its launcher would take stray clicks. The debug scope "proto"
# logs every request and event, which is how the test sees what the
# compositor was told.
printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n' >"$work/weston.ini"
weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --width=800 \
  --height=600 --socket=quillomar-session --xwayland --debug --logger-scopes=log,proto \
  --log="$work/weston.log" >"$work/weston-output.log" 2>&1 &
compositor=$!
started="$compositor $started"
compositor_ready() {
  kill -0 "$compositor" 2>/dev/null ||
    skip "weston did not start: $(tail -n 5 "$work/weston.log" "$work/weston-output.log" | tr '\n' ' ')"
  [ -S "$XDG_RUNTIME_DIR/quillomar-session" ] && grep -q 'xserver listening on display' "$work/weston.log"
}
wait_for compositor_ready || skip "weston gave no Wayland socket and no XWayland display"
xwayland=:$(sed -n 's/.*xserver listening on display :\([0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
export WAYLAND_DISPLAY=quillomar-session XDG_SESSION_TYPE=wayland

# weston's X11 backend moves its pointer by the motion between events, and
# takes the place only where the pointer enters its 800 x 600 window; so each
# jump enters afresh from the X screen outside.
point_at() {
  DISPLAY=$screen xdotool mousemove 1000 740 sleep 0.1 mousemove "$1" "$2" sleep 0.2
}

echo "- session with XWayland"
export DISPLAY=$xwayland
"$program" 2>"$work/quillomar-x11.log" &
program_pid=$!
started="$program_pid $started"
wait_for window_shown "$program_pid" Quillomar ||
  fail "no X11 window named Quillomar appeared on XWayland"

class=$(xprop -id "$window" WM_CLASS)
echo "$class"
window_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
case $class in
  *"\"$window_class\"") ;;
  *) fail "the window's class is not StartupWMClass=$window_class of the desktop entry" ;;
esac

# The compositor draws a maximise button only where the Motif hints ask for
# one (decoration 0x40) and the function (0x10) is allowed.
hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
echo "$hints"
set -- $(echo "$hints" | sed 's/.*= //; s/,/ /g')
[ $(($1 & 3)) -eq 3 ] || fail "the window gives no Motif functions and decorations"
[ $(($2 & 0x10)) -eq 0 ] || fail "the window allows the maximise function"
[ $(($3 & 0x40)) -eq 0 ] || fail "the window asks for a maximise button"

echo "at start: client area $(client_size)"
[ "$(client_size)" = 356x356 ] || fail "the client area is $(client_size) at start"
watch_sizes "$work/sizes.log"
request_maximise
echo "sizes taken meanwhile: $(sizes_taken "$work/sizes.log")"
kill "$program_pid"

echo "- session without XWayland"
unset DISPLAY
"$program" 2>"$work/quillomar-wayland.log" &
program_pid=$!
started="$program_pid $started"
# weston names each client by its address in the log.
client=""
geometry=""
wayland_window_shown() {
  kill -0 "$program_pid" 2>/dev/null || fail "quillomar exited before showing its window"
  client=$(sed -n 's/.*client \(0x[0-9a-f]*\) rq xdg_toplevel@[0-9]*\.set_app_id(.*/\1/p' \
    "$work/weston.log" | tail -n 1)
  [ -n "$client" ] || return 1
  geometry=$(grep "client $client rq xdg_surface@[0-9]*\.set_window_geometry" "$work/weston.log" |
    tail -n 1 | sed 's/.*(0, 0, \([0-9]*\), \([0-9]*\)).*/\1x\2/')
  grep -q "client $client rq wl_surface@[0-9]*\.commit" "$work/weston.log" && [ -n "$geometry" ]
}
wait_for wayland_window_shown || fail "the compositor was shown no window"
app_id=$(sed -n "s/.*client $client rq xdg_toplevel@[0-9]*\.set_app_id(\"\(.*\)\").*/\1/p" \
  "$work/weston.log" | tail -n 1)
echo "app_id \"$app_id\", window $geometry"
[ "$app_id" = "$(basename "$entry" .desktop)" ] ||
  fail "the app_id \"$app_id\" does not name the desktop entry $(basename "$entry")"
# The client area and Qt's frame: 3 pixels each side and a 30-pixel caption.
[ "$geometry" = 362x389 ] || fail "the window is $geometry at start"

# The compositor places the window where it likes; the pointer finds it, as
# the surface-local point where it enters tells where the surface lies.
surface=$(sed -n "s/.*client $client rq xdg_wm_base@[0-9]*\.get_xdg_surface(new id xdg_surface@[0-9]*, \(wl_surface@[0-9]*\)).*/\1/p" \
  "$work/weston.log" | tail -n 1)
origin=""
for y in 100 400; do
  for x in 100 400 700; do
    point_at "$x" "$y"
    entered=$(sed -n "s/.*client $client ev wl_pointer@[0-9]*\.enter([0-9]*, $surface, \([0-9]*\)\.[0-9]*, \([0-9]*\)\.[0-9]*).*/\1 \2/p" \
      "$work/weston.log" | tail -n 1)
    if [ -n "$entered" ]; then
      set -- $entered
      origin="$((x - $1)) $((y - $2))"
      break 2
    fi
  done
done
[ -n "$origin" ] || fail "the pointer found the window nowhere"
set -- $origin
# Qt's frame draws its maximise button 18 pixels wide with its right side 31
# pixels in from the window's right edge, across the middle of the caption.
before=$(wc -l <"$work/weston.log")
point_at $(($1 + 362 - 31 - 9)) $(($2 + 15))
DISPLAY=$screen xdotool click 1
sleep 1
restored() {
  tail -n +"$before" "$work/weston.log" | grep "client $client rq xdg_surface@[0-9]*\.set_window_geometry" |
    tail -n 1 | grep -q '(0, 0, 362, 389)'
}
wait_for restored || fail "the window did not return from being maximised"
tail -n +"$before" "$work/weston.log" | grep -q "client $client rq xdg_toplevel@[0-9]*\.set_maximized" ||
  fail "the press did not reach the maximise button"
echo "after a press on the maximise button, the window geometries committed:" \
  $(tail -n +"$before" "$work/weston.log" |
    sed -n "s/^\[[0-9-]* \([0-9:.]*\)\].*client $client rq xdg_surface@[0-9]*\.set_window_geometry(0, 0, \([0-9]*\), \([0-9]*\)).*/\2x\3 at \1,/p")
