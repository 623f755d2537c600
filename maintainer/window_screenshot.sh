#!/bin/sh
# Takes the picture of the window that the README shows: the program on a
# virtual X server, typed into as a user would (section azimuth 0, dip
# direction 60, true dip 45), its client area saved as a PNG file.
#
#   sh maintainer/window_screenshot.sh QUILLOMAR [PNG]
#
# PNG is doc/window.png by default. Needs what the real-window test needs,
# and ImageMagick's import.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/tests/support/fail_and_skip.sh"
. "$here/tests/support/virtual_display.sh"

program=$1
picture=${2:-$here/doc/window.png}
begin_display_test window_screenshot
need xdotool import
start_virtual_display "$work"
# The window's own language and number settings, whatever this machine's.
export LC_ALL=C.UTF-8

"$program" 2>"$work/quillomar.log" &
program_pid=$!
started="$program_pid $started"
wait_for_window "$program_pid" Quillomar
type_example
sleep 1
import -window "$window" -strip "png:$picture"
echo "$picture"
