#!/bin/sh
# Runs quillomar-table with -o onto files of other owners and groups, as
# root and as an ordinary user: the new file must keep the permission bits,
# the owner and the group it replaces where the user may give them, and a
# group that cannot be kept must not pass its rights to the user's own.
# Changing owners needs root; without it, or without setpriv, the test is
# skipped.
#
#   output_rights_test.sh FIXTURES PROGRAM
set -eu
test_name=quillomar-table-rights
. "$(dirname "$0")/../support/fail_and_skip.sh"

fixtures=$1
program=$2
need setpriv
[ "$(id -u)" -eq 0 ] || skip "giving files to another owner needs root"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
# The program and its table where the other user can reach them.
cp "$program" "$work/quillomar-table"
cp "$fixtures/comma_lf.csv" "$work/table.csv"
mkdir "$work/out"
chown nobody "$work/out"

# rights FILE: its mode, owner and group.
rights() { stat -c '%a %U %G' "$1"; }

# Each case: who runs, the file's mode, owner and group before, and after.
while read -r who before_mode before_owner before_group after; do
  file=$work/out/readings.csv
  cp "$work/table.csv" "$file"
  chown "$before_owner:$before_group" "$file"
  chmod "$before_mode" "$file"
  case $who in
    root) as="" ;;
    # nobody, a member of the group users besides its own.
    user) as="setpriv --reuid=nobody --regid=nogroup --groups=users" ;;
  esac
  status=0
  $as "$work/quillomar-table" --section-azimuth 0 -o "$file" "$work/table.csv" \
    2>"$work/stderr" || status=$?
  [ "$status" -eq 0 ] || fail "$who onto $before_mode $before_owner:$before_group: exit" \
    "status $status: $(cat "$work/stderr")"
  [ "$(rights "$file")" = "$after" ] || fail "$who onto $before_mode $before_owner:$before_group:" \
    "$(rights "$file"), not $after"
  cmp -s "$file" "$fixtures/comma_lf.expected" || fail "$who: wrong output"
done <<'CASES'
root 640 nobody users 640 nobody users
root 4755 nobody nogroup 4755 nobody nogroup
user 600 nobody nogroup 600 nobody nogroup
user 660 nobody users 660 nobody users
user 664 root users 664 nobody users
user 660 nobody root 600 nobody nogroup
user 4775 root root 755 nobody nogroup
CASES
[ "$(ls "$work/out")" = readings.csv ] || fail "-o left files behind: $(ls "$work/out")"
echo "ok: $test_name keeps the rights of the file -o replaces"
