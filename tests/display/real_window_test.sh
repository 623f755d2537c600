#!/bin/sh
# Runs quillomar on an X server of its own, types examples into it as a user
# would and checks that the window shows their results, and that the result
# dragged over with the mouse is copied. Then, under a dark colour scheme set
# as a user of a desktop without Qt settings of its own sets one (the qt6ct
# platform theme and its "darker" scheme), checks that the window is one dark
# page on which every caption and frame line shows: once started under the
# scheme, once changed to it while running.
#
#   real_window_test.sh QUILLOMAR SHOWN_RESULT_CHECK SCHEME_CONTRAST_CHECK CLIPBOARD_CHECK
#
# A failed check leaves crops of what was expected and what was shown as PNG
# files in the working folder. Exits 77 (skipped) where a tool of the test or
# qt6ct's colour schemes are not installed.
set -eu
. "$(dirname "$0")/../support/fail_and_skip.sh"
. "$(dirname "$0")/../support/virtual_display.sh"

program=$1
check=$2
scheme_check=$3
clipboard_check=$4
# The checkers are tools of this test, not the program under test. Under
# LeakSanitizer their exit now and then fails in its own tracer ("Tracer
# caught signal 11") on a busy machine, which says nothing of the program, so
# their leaks are not looked for.
checker() {
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$@"
}
begin_display_test real_window_test
need xdotool xmodmap
darker=/usr/share/qt6ct/colors/darker.conf
[ -f "$darker" ] || skip "qt6ct is not installed: there is no $darker"

# start_program LOG: starts quillomar, its errors going to the file LOG, and
# waits until its window shows; leaves its id in $window.
start_program() {
  "$program" 2>"$1" &
  program_pid=$!
  started="$program_pid $started"
  wait_for_window "$program_pid" Quillomar
}

rm -f blank-Label*.png result-Label*.png scheme-shown.png

start_virtual_display "$work"

start_program "$work/quillomar.log"
checker "$check" blank "$window" 1 "" "" "" "" "" || fail "the result labels are not blank at start"
type_example
checker "$check" result "$window" 1 0 60 45 26.57 "\\" || fail "the window does not show the result"

# The true dip again in full-width digits, as a Chinese input method in
# full-width mode types them: "３０" must read as 30. Each character is first
# put on a spare key of the keyboard map, since a key that xdotool remaps
# while typing can swallow the key after it.
# shellcheck disable=SC2046 # one key code a word
set -- $(xmodmap -pke | awk 'NF == 3 { print $2 }' | head -n 2)
xmodmap -e "keycode $1 = UFF13" -e "keycode $2 = UFF10"
xdotool key ctrl+a
xdotool type ３０
checker "$check" full-width "$window" 1 0 60 30 16.1 "\\" ||
  fail "full-width digits do not read as the digits they are"

# The dip direction with a comma: where the regional decimal mark is one,
# "60,5" reads as 60.5; elsewhere the comma ends the numeral.
xdotool key shift+Tab ctrl+a
xdotool type 60,5
if [ "$(locale decimal_point)" = , ]; then shown=15.87; else shown=16.1; fi
checker "$check" comma "$window" 1 0 60,5 30 "$shown" "\\" ||
  fail "a comma does not read as the regional settings write numbers"

# The apparent dip dragged over with the mouse and copied with Ctrl+C: Label2
# spans 104 to 144 pixels across, 292 to 308 down, and the caption 视倾角 to
# its left ends under it.
xdotool mousemove --window "$window" 105 300 mousedown 1 \
  mousemove --window "$window" 125 300 mousemove --window "$window" 160 300 mouseup 1
xdotool key ctrl+c
checker "$clipboard_check" "$shown" || fail "the apparent dip selected with the mouse is not copied"
kill "$program_pid"
wait "$program_pid" || true

# The scheme is set as qt6ct's own settings dialog sets it: a new qt6ct.conf
# renamed over the old one, which programs running under the theme notice.
export QT_QPA_PLATFORMTHEME=qt6ct
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
set_scheme() {
  if [ "$1" = light ]; then
    printf '[Appearance]\ncustom_palette=false\nstyle=Fusion\n'
  else
    printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$darker"
  fi >"$XDG_CONFIG_HOME/qt6ct/new.conf"
  mv "$XDG_CONFIG_HOME/qt6ct/new.conf" "$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
}

set_scheme dark
start_program "$work/quillomar-dark.log"
type_example
checker "$scheme_check" "$window" || fail "started under a dark scheme, the window is not legible"
kill "$program_pid"
wait "$program_pid" || true

set_scheme light
start_program "$work/quillomar-changed.log"
type_example
set_scheme dark
checker "$scheme_check" "$window" || fail "after a change to a dark scheme, the window is not legible"
