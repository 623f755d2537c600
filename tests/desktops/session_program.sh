#!/bin/sh
# The program that a Wayland compositor is told to start once its session is
# up: it writes the variables that reach that session's X server (XWayland)
# into the file FILE, as shell assignments, and its own process id into
# FILE.pid, and stays until it is ended, as a session's program would.
#
#   session_program.sh FILE
{
  echo "DISPLAY='$DISPLAY'"
  echo "XAUTHORITY='${XAUTHORITY-}'"
} >"$1.new"
echo $$ >"$1.pid"
mv "$1.new" "$1"
exec sleep 3600
