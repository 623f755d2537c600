#!/bin/sh
# Without a display the program must say so in one line and fail, rather than
# abort inside the toolkit. Usage: no_display_test.sh PROGRAM
set -u

said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1 >/dev/null)
status=$?
lines=$(printf '%s\n' "$said" | wc -l)

if [ "$status" -eq 0 ]; then echo "exited with success"; exit 1; fi
if [ "$lines" -ne 1 ]; then echo "said $lines lines:"; printf '%s\n' "$said"; exit 1; fi
case "$said" in
  *xvfb-run*) echo "ok: $said" ;;
  *) echo "does not say how to run without a display: $said"; exit 1 ;;
esac
