#!/bin/sh
# Runs quillomar-table onto device nodes made in its own folder: a null
# device must stay a device and take the table, a full one must give exit
# status 2 and the system's reason, whether it is -o or standard output.
# Making a device node needs root; without it the test is skipped.
#
#   output_device_test.sh FIXTURES PROGRAM
set -eu
test_name=quillomar-table-devices
. "$(dirname "$0")/../fail_and_skip.sh"

fixtures=$1
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Linux's numbers of the null and the full device.
mknod "$work/null" c 1 3 2>/dev/null || skip "making a device node needs root"
mknod "$work/full" c 1 7

is_device() { [ -c "$1" ] || fail "$1 is no longer a device: $(ls -l "$1")"; }

status=0
"$program" --section-azimuth 0 -o "$work/null" "$fixtures/comma_lf.csv" 2>"$work/stderr" ||
  status=$?
[ "$status" -eq 0 ] || fail "-o onto a null device: exit status $status: $(cat "$work/stderr")"
is_device "$work/null"
[ "$(ls "$work")" = "$(printf 'full\nnull\nstderr')" ] || fail "-o left files behind: $(ls "$work")"

for how in -o stdout help; do
  status=0
  case $how in
    -o) "$program" --section-azimuth 0 -o "$work/full" "$fixtures/comma_lf.csv" 2>"$work/stderr" ;;
    stdout) "$program" --section-azimuth 0 "$fixtures/comma_lf.csv" >"$work/full" \
      2>"$work/stderr" ;;
    help) "$program" --help >"$work/full" 2>"$work/stderr" ;;
  esac || status=$?
  [ "$status" -eq 2 ] || fail "$how onto a full device: exit status $status, not 2"
  grep -q "cannot write .*: No space left on device$" "$work/stderr" ||
    fail "$how onto a full device: $(cat "$work/stderr")"
  is_device "$work/full"
done
echo "ok: $test_name writes to devices, never replaces them, and reports a full one"
