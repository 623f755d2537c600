#!/bin/sh
# Every way the window cannot be opened must end with one line of the
# program's own on standard error, saying what was tried and what to do, and
# exit status 1: no abort inside the toolkit, no core dump.
#
#   start_up_failure_test.sh QUILLOMAR
set -u

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A Wayland client without WAYLAND_DISPLAY looks for wayland-0 here; this one
# is private and empty, so no compositor of the machine answers.
mkdir -m 700 "$work/runtime"

# An X display number that no server has taken.
unused=4711
while [ -e "/tmp/.X11-unix/X$unused" ] || [ -e "/tmp/.X$unused-lock" ]; do
  unused=$((unused + 1))
done

failed=0
# Each case: what it is | the environment the program starts with | a phrase
# the line must hold.
while IFS='|' read -r case settings phrase; do
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" \
    $settings sh -c 'ulimit -c 0; exec "$0"' "$program" 2>&1 >/dev/null)
  status=$?
  lines=$(printf '%s\n' "$said" | wc -l)
  problem=""
  if [ "$status" -ne 1 ]; then
    problem="exit status $status"
  elif [ "$lines" -ne 1 ]; then
    problem="$lines lines"
  else
    case "$said" in
      *einstall*) problem="advises to reinstall" ;;
      "quillomar: "*"$phrase"*) ;;
      *) problem="does not say \"$phrase\"" ;;
    esac
  fi
  if [ -n "$problem" ]; then
    echo "FAIL $case: $problem:"
    printf '%s\n' "$said"
    failed=1
  else
    echo "ok   $case: $said"
  fi
done <<CASES
no display named|UNSET=1|neither DISPLAY nor WAYLAND_DISPLAY is set
X display where no server answers|DISPLAY=:$unused|DISPLAY=:$unused
Wayland display where no compositor answers|WAYLAND_DISPLAY=quillomar-nowhere|WAYLAND_DISPLAY=quillomar-nowhere
both named, neither answers|DISPLAY=:$unused WAYLAND_DISPLAY=quillomar-nowhere|tried the platform "xcb;wayland"
Wayland asked for without a compositor|QT_QPA_PLATFORM=wayland|tried the platform "wayland"
X11 asked for without a display|QT_QPA_PLATFORM=xcb|tried the platform "xcb"
a platform plugin Qt does not have|QT_QPA_PLATFORM=nonexistent|set QT_QPA_PLATFORM to one it has
CASES
exit "$failed"
