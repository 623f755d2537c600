#!/bin/sh
# Runs quillomar under the Orca screen reader, on an X server and a session
# bus of their own, types an example into it and checks that Orca speaks the
# result after the last key, the error message when it appears and the About
# message when it opens.
#
#   orca_test.sh QUILLOMAR
#
# Exits 77 (skipped) when Orca or its speech service cannot start here.
set -eu
. "$(dirname "$0")/../support/fail_and_skip.sh"
. "$(dirname "$0")/../support/virtual_display.sh"

program=$1
begin_display_test orca_test

need orca speech-dispatcher dbus-daemon xdotool

# What Orca has had the speech service say so far, an utterance (or a line of
# one) a line, numbered "N:text". The service logs what it gets as it comes;
# Orca's own log is written in blocks, so it is read only once Orca has quit.
spoken() {
  sed -n 's/.*DATA:|//p' "$work/speechd/speech-dispatcher.log" 2>/dev/null | tr -d '\r' |
    awk '$0 == "." { text = 0 } text { print } $0 == "SPEAK" { text = 1 }' |
    sed 's/<[^>]*>//g' | grep -n .
}

# The number of the first utterance after number $1 that starts with $2.
spoken_after() {
  spoken | awk -F: -v after="$1" -v text="$2" \
    '$1 > after && index(substr($0, length($1) + 2), text) == 1 { print $1; found = 1; exit }
     END { exit !found }'
}

# Waits until an utterance after number $1 starts with $2, and leaves its
# number in $said.
wait_spoken() {
  heard() {
    kill -0 "$orca_pid" 2>/dev/null || fail "Orca exited"
    said=$(spoken_after "$1" "$2")
  }
  wait_for heard "$1" "$2" ||
    fail "Orca did not say \"$2\"; after that point it said:
$(spoken | awk -F: -v after="$1" '$1 > after')"
}

start_virtual_display "$work"

# A speech service that speaks into nothing, for want of a sound card.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$work/speechd"
echo 'AudioOutputMethod "libao"' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo 'default_driver=null' >"$HOME/.libao"
export GSETTINGS_BACKEND=memory QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The decimal point of the results, and Orca's own words in English.
export LC_ALL=C.UTF-8

start_session_bus "$work"

# Orca waits forever on its first utterance unless the service already runs.
speech-dispatcher -d -l 5 -L "$work/speechd" -P "$work/speechd.pid" \
  >"$work/speechd-output.txt" 2>&1 ||
  skip "speech-dispatcher did not start: $(tail -n 20 "$work/speechd-output.txt")"
# Its parent returns before the daemon has written its process id.
wait_for test -s "$work/speechd.pid" ||
  fail "speech-dispatcher wrote no process id: $(tail -n 20 "$work/speechd-output.txt")"
started="$(cat "$work/speechd.pid") $started"

orca --debug-file="$work/orca-debug.txt" >"$work/orca-output.log" 2>&1 &
orca_pid=$!
started="$orca_pid $started"
orca_started() {
  kill -0 "$orca_pid" 2>/dev/null || skip "Orca exited: $(tail -n 20 "$work/orca-output.log")"
  spoken_after 0 "Screen reader on." >/dev/null
}
wait_for orca_started || skip "Orca did not start: $(tail -n 20 "$work/orca-output.log")"

"$program" 2>"$work/quillomar.log" &
program_pid=$!
started="$program_pid $started"
wait_for_window "$program_pid" Quillomar
xdotool windowfocus --sync "$window"
wait_spoken 0 "剖面右端方位"

# The example: after the last key, the result and what its symbol means.
xdotool type --delay 150 0
xdotool key Tab
wait_spoken "$said" "倾向"
xdotool type --delay 150 60
xdotool key Tab
wait_spoken "$said" "倾角"
xdotool type --delay 150 45
wait_spoken "$said" "5"
last_key=$said
wait_spoken "$said" "notification 视倾角 26.57 度，向剖面右端倾斜"
result=$said

# The next key makes a true dip of 450, which is refused; once the message is
# dismissed the box is empty, and a true dip of 0 leaves the stratum level.
xdotool type 0
wait_spoken "$said" "alert 输入数据有误！"
xdotool key Return
wait_spoken "$said" "notification 视倾角 0 度，水平"

# A double-click on the logo in the upper right corner, once the message has
# gone. Orca, still busy with the click, may take the About message as its
# focus without a word; the window announces the message itself.
closed() { [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]; }
wait_for closed "输入数据有误！" || fail "the error message did not close"
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 306 40 click --repeat 2 --delay 80 1
wait_spoken "$said" "notification 关于本程序！ 程序作者："
xdotool key Return
wait_for closed "关于本程序！" || fail "the About message did not close"

echo "What Orca had said, from the key before the first result on:"
spoken | awk -F: -v from="$last_key" '$1 >= from' | cut -d: -f2-

# On an interrupt Orca writes out the rest of its log and quits; its own
# record of the result must be there too.
kill -INT "$orca_pid"
orca_quit() { ! kill -0 "$orca_pid" 2>/dev/null; }
wait_for orca_quit || fail "Orca did not quit on an interrupt"
grep -q "SPEECH OUTPUT: 'notification 视倾角 26.57 度，向剖面右端倾斜" "$work/orca-debug.txt" ||
  fail "Orca's log does not record the result it spoke"
[ "$result" -gt "$last_key" ]
