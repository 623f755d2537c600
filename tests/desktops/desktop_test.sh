#!/bin/sh
# Runs quillomar under the window managers of GNOME (mutter) and KDE (KWin),
# in either of their sessions: as the window manager of an X server of its
# own, or as a headless Wayland compositor with XWayland. In each the window
# must show at its 356 x 356 pixels with its title, its icon and the class
# that the desktop matches to the desktop entry, show the result of a typed
# example, and come back at once from a maximise request; a desktop that
# honours the window's hints must not even offer to maximise it, nor let it
# grow for a moment. In a Wayland session the program, left to choose, opens
# on XWayland; it is then started as a native Wayland window as well, which
# must name the desktop entry as its app_id and come back from the
# compositor's maximise.
#
#   desktop_test.sh mutter|kwin x11|wayland QUILLOMAR SHOWN_RESULT_CHECK MUTTER_MAXIMISE_KEY
#     DESKTOP_ENTRY
#
# Exits 77 (skipped) where the desktop or a tool of the test is not
# installed, or a Wayland compositor cannot start on this machine.
set -eu
here=$(dirname "$0")
. "$here/../support/fail_and_skip.sh"
. "$here/../support/virtual_display.sh"
. "$here/maximise_attempts.sh"

desktop=$1
session=$2
program=$3
check=$4
maximise_key=$5
entry=$6
begin_display_test "desktop_test ($desktop, $session)" end_strays
# The desktop ends first, while its X server still runs: KWin, when its X
# server goes from under it, may crash, and its crash handler starts it again
# on the same display number, where by then another test's X server may be.
# (The subshell hands the script's status on to the exit trap.)
trap 'status=$?; end_desktop; (exit "$status"); clean_up_on_exit end_strays' EXIT
end_desktop() {
  [ -n "${desktop_pid-}" ] || return 0
  kill "$desktop_pid" 2>/dev/null || return 0
  desktop_ended() { ! kill -0 "$desktop_pid" 2>/dev/null; }
  wait_for desktop_ended || true
}

# Ends what may outlive the processes the exit trap stopped: the daemons
# that the session bus started when a desktop asked for them (KWin asks for
# kglobalaccel5, which is no child of the bus or of KWin), and whatever a
# compositor left behind. They are known by the test's own runtime folder in
# their environment.
end_strays() {
  strays=""
  for environ in /proc/[0-9]*/environ; do
    grep -qzx "XDG_RUNTIME_DIR=$work/runtime" "$environ" 2>/dev/null || continue
    pid=${environ#/proc/}
    pid=${pid%/environ}
    if [ "$pid" != $$ ] && kill "$pid" 2>/dev/null; then strays="$strays $pid"; fi
  done
  ended() {
    for pid in $strays; do ! kill -0 "$pid" 2>/dev/null || return 1; done
  }
  wait_for ended || true
}

# Runs a checker or other tool of the test, on X11 where it has a choice.
# Its leaks are not looked for (see real_window_test.sh).
tool() {
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" QT_QPA_PLATFORM=xcb "$@"
}

case $desktop-$session in
  mutter-*) need mutter ;;
  kwin-x11) need kwin_x11 ;;
  kwin-wayland) need kwin_wayland Xwayland dbus-send ;;
  *) fail "no such desktop and session: $desktop $session" ;;
esac
need xdotool xprop xwininfo xev wmctrl

# In a Wayland session this X server stands idle; the test takes the home,
# the XDG folders and the runtime folder that come with it.
start_virtual_display "$work"
start_session_bus "$work"

if [ "$session" = x11 ]; then
  case $desktop in
    mutter) set -- mutter --x11 --sm-disable ;;
    kwin) set -- kwin_x11 ;;
  esac
  "$@" >"$work/desktop.log" 2>&1 &
  desktop_pid=$!
  started="$desktop_pid $started"
else
  unset DISPLAY XAUTHORITY QT_QPA_PLATFORM
  export WAYLAND_DISPLAY=quillomar-session XDG_SESSION_TYPE=wayland
  session_program="sh $here/session_program.sh $work/session"
  case $desktop in
    mutter)
      set -- mutter --wayland --headless --virtual-monitor 1024x768 \
        --wayland-display="$WAYLAND_DISPLAY" -- $session_program
      ;;
    kwin)
      # The installed kwin_wayland carries a file capability (to raise its
      # own limits); where that capability is outside what the machine lets
      # processes have, as in many containers, the kernel refuses to run the
      # file at all. A copy carries none, and runs without those limits.
      cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
      set -- "$work/kwin_wayland" --virtual --xwayland --width 1024 --height 768 \
        --socket "$WAYLAND_DISPLAY" --no-lockscreen "$session_program"
      ;;
  esac
  "$@" >"$work/desktop.log" 2>&1 &
  desktop_pid=$!
  started="$desktop_pid $started"
  session_up() {
    kill -0 "$desktop_pid" 2>/dev/null ||
      skip "$desktop did not start: $(tail -n 5 "$work/desktop.log" | tr '\n' ' ')"
    [ -s "$work/session" ]
  }
  wait_for session_up || skip "$desktop started no session program"
  started="$(cat "$work/session.pid") $started"
  . "$work/session"
  export DISPLAY XAUTHORITY
fi
desktop_running() {
  kill -0 "$desktop_pid" 2>/dev/null || fail "$desktop exited at start"
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
wait_for desktop_running || fail "$desktop did not take over the X screen"

echo "- on X11 ($DISPLAY)"
start_framed_program "$work/quillomar-x11.log"
class=$(xprop -id "$window" WM_CLASS)
# The icon follows the window's first frame.
window_icons() {
  icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
  [ -n "$icons" ]
}
wait_for window_icons || icons=""
echo "$class; icons: ${icons:-none}"
case $class in
  *"\"$(sed -n 's/^StartupWMClass=//p' "$entry")\"") ;;
  *) fail "the window's class is not the StartupWMClass of the desktop entry" ;;
esac
[ -n "$icons" ] || fail "the window has no icon"

type_example
tool "$check" "desktop-$desktop-$session" "$window" 1 0 60 45 26.57 "\\" ||
  fail "the window does not show the result of 0, 60 and 45;" \
    $(xwininfo -id "$window" | grep -E 'Absolute|Width|Height|Map State')

allowed=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
echo "$allowed"
case $desktop in
  mutter)
    case $allowed in
      *MAXIMIZE*) fail "a maximise action is offered" ;;
    esac
    ;;
esac
watch_sizes "$work/sizes.log"
# In a Wayland session the compositor takes the pointer from its own input
# devices, not from XWayland's, so only the request is tried there.
if [ "$session" = x11 ]; then
  double_click_caption
fi
request_maximise
sizes=$(sizes_taken "$work/sizes.log")
echo "sizes taken meanwhile: ${sizes:-none}"
case $desktop in
  mutter)
    for size in $sizes; do
      [ "$size" = 356x356 ] || fail "the window was maximised for a moment, to $size"
    done
    ;;
  kwin)
    # KWin maximises a window it may resize whatever its hints say; a size
    # other than the window's shows that the attempts reached it.
    [ -n "$(printf '%s\n' $sizes | grep -vx 356x356)" ] ||
      fail "KWin did not maximise the window; the test did not reach it"
    ;;
esac
kill "$program_pid"
wait "$program_pid" || true
[ "$session" = wayland ] || exit 0

echo "- on Wayland ($WAYLAND_DISPLAY)"
# The client's own log of what it asks of the compositor.
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" 2>"$work/quillomar-wayland.log" &
program_pid=$!
started="$program_pid $started"
requested() {
  sed -n "s/.* -> xdg_$1@[0-9]*\.$2(\(.*\))\$/\1/p" "$work/quillomar-wayland.log" | tail -n 1
}
wayland_window_shown() {
  kill -0 "$program_pid" 2>/dev/null || fail "quillomar exited before showing its window"
  [ -n "$(requested toplevel set_app_id)" ] && [ -n "$(requested surface set_window_geometry)" ]
}
wait_for wayland_window_shown || fail "quillomar showed the compositor no window"
app_id=$(requested toplevel set_app_id)
start=$(requested surface set_window_geometry | sed 's/^0, 0, \([0-9]*\), \([0-9]*\)$/\1x\2/')
echo "app_id $app_id, window $start"
[ "$app_id" = "\"$(basename "$entry" .desktop)\"" ] ||
  fail "the app_id $app_id does not name the desktop entry $(basename "$entry")"

# What the compositor's maximise does to the window, each size it commits,
# from line $before of its log on.
geometries() {
  tail -n +"$before" "$work/quillomar-wayland.log" |
    sed -n 's/.* -> xdg_surface@[0-9]*\.set_window_geometry(0, 0, \([0-9]*\), \([0-9]*\))$/\1x\2/p'
}
before=$(wc -l <"$work/quillomar-wayland.log")
case $desktop in
  mutter)
    # Mutter draws no frame for the window; Qt draws its own, with a
    # maximise button, which does what mutter's maximise key does.
    # The key acts on the active window; mutter tells the window it is
    # active in the first configure event that carries a state.
    activated() {
      grep -q ' xdg_toplevel@[0-9]*\.configure([0-9]*, [0-9]*, array\[[1-9]' \
        "$work/quillomar-wayland.log"
    }
    wait_for activated || fail "mutter did not make the window active"
    tool "$maximise_key" || fail "mutter took no maximise key"
    ;;
  kwin)
    # KWin draws the window's frame and offers to maximise it; a script in
    # KWin tells which desktop entry KWin matched it to, and maximises it.
    for method in loadScript start; do
      case $method in
        loadScript) set -- "string:$here/kwin_maximise.js" string:quillomar ;;
        start) set -- ;;
      esac
      dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        "org.kde.kwin.Scripting.$method" "$@" >/dev/null || fail "KWin took no script"
    done
    matched() {
      grep -q '^js: quillomar: desktop entry' "$work/desktop.log"
    }
    wait_for matched || fail "KWin's script found no window titled Quillomar"
    matched=$(sed -n 's/^js: quillomar: desktop entry //p' "$work/desktop.log" | tail -n 1)
    echo "KWin matched the window to the desktop entry $matched"
    [ "$matched.desktop" = "$(basename "$entry")" ] ||
      fail "KWin did not match the window to the desktop entry $(basename "$entry")"
    ;;
esac
# Back at its first size, after some other.
restored() {
  geometries | awk -v start="$start" '{ last = $0; if ($0 != start) moved = 1 }
    END { exit !(moved && last == start) }'
}
wait_for restored ||
  fail "the window did not return from being maximised: $(geometries | tr '\n' ' ')"
echo "after $desktop's maximise, the window geometries committed:" $(geometries)
