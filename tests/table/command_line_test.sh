#!/bin/sh
# Runs quillomar-table as a user does: on files, with -o, on a table it must
# refuse, and on standard input; checks what it writes and its exit status.
#
#   command_line_test.sh FIXTURES DRIVE PROGRAM...
#
# PROGRAM... runs the program (for the Windows build, through Wine, which
# sees the Unix root as drive Z:, given as DRIVE, and gives the program no
# standard input; DRIVE is empty otherwise).
set -eu
test_name=quillomar-table
. "$(dirname "$0")/../fail_and_skip.sh"

fixtures=$1
drive=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the program with the arguments given; sets $status.
run() {
  status=0
  "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
}

expect_status() {
  [ "$status" -eq "$1" ] || fail "$2: exit status $status, not $1: $(cat "$work/stderr")"
}

run "$@" --section-azimuth 0 "$drive$fixtures/gb18030.csv"
expect_status 0 "a GB18030 table"
cmp -s "$work/stdout" "$fixtures/gb18030.expected" || fail "a GB18030 table: wrong output"

run "$@" --section-azimuth 0 -o "$drive$work/out.csv" "$drive$fixtures/bad_rows.csv"
expect_status 1 "a table with bad rows"
cmp -s "$work/out.csv" "$fixtures/bad_rows.expected" || fail "-o: wrong output"
tr -d '\r' <"$work/stderr" | cmp -s - "$fixtures/bad_rows.errors" || fail "bad rows: wrong messages"
[ ! -s "$work/stdout" ] || fail "-o: also wrote to standard output"

# A table that cannot be used leaves an earlier output as it was.
printf 'dipdir,slope\n1,2\n' >"$work/no_dip.csv"
run "$@" --section-azimuth 0 -o "$drive$work/out.csv" "$drive$work/no_dip.csv"
expect_status 2 "a table without a dip column"
cmp -s "$work/out.csv" "$fixtures/bad_rows.expected" || fail "a refused table changed the output"
[ "$(ls "$work")" = "$(printf 'no_dip.csv\nout.csv\nstderr\nstdout')" ] ||
  fail "a refused table left files behind: $(ls "$work")"

# The input itself, under another name, is refused and left alone.
cp "$fixtures/comma_lf.csv" "$work/table.csv"
ln -s table.csv "$work/link.csv"
run "$@" --section-azimuth 0 -o "$drive$work/link.csv" "$drive$work/./table.csv"
expect_status 2 "the output a link to the input"
grep -q "is the table" "$work/stderr" || fail "the output a link to the input: $(cat "$work/stderr")"
cmp -s "$work/table.csv" "$fixtures/comma_lf.csv" || fail "the input was written over"

run "$@" --section-azimuth 0 --bearing 3 "$drive$work/table.csv"
expect_status 2 "an unknown option"
grep -q "unknown option --bearing" "$work/stderr" || fail "an unknown option: $(cat "$work/stderr")"

run "$@" --help
expect_status 0 "--help"
grep -q "dip direction *dip direction, dip dir, dip azimuth, 倾向" "$work/stdout" ||
  fail "--help does not list the headers"

if [ -z "$drive" ]; then
  status=0
  "$@" --section-azimuth 0 - <"$fixtures/comma_lf.csv" >"$work/stdout" 2>"$work/stderr" ||
    status=$?
  expect_status 0 "standard input"
  cmp -s "$work/stdout" "$fixtures/comma_lf.expected" || fail "standard input: wrong output"

  # A FIFO is written to, never replaced: the program reading it gets the table.
  mkfifo "$work/pipe"
  cat "$work/pipe" >"$work/piped" &
  reader=$!
  run "$@" --section-azimuth 0 -o "$work/pipe" "$fixtures/comma_lf.csv"
  wait "$reader"
  expect_status 0 "-o onto a FIFO"
  [ -p "$work/pipe" ] || fail "-o replaced the FIFO"
  cmp -s "$work/piped" "$fixtures/comma_lf.expected" || fail "-o onto a FIFO: wrong output"
  rm "$work/pipe" "$work/piped"

  # A folder or a missing file is named, with the system's reason.
  run "$@" --section-azimuth 0 -o "$work" "$fixtures/comma_lf.csv"
  expect_status 2 "-o onto a folder"
  grep -q "cannot write $work: Is a directory" "$work/stderr" || fail "-o onto a folder: $(cat "$work/stderr")"
  run "$@" --section-azimuth 0 "$work"
  expect_status 2 "a folder as the table"
  grep -q "cannot read $work: Is a directory" "$work/stderr" || fail "a folder as the table: $(cat "$work/stderr")"
  run "$@" --section-azimuth 0 "$work/missing.csv"
  expect_status 2 "a missing table"
  grep -q "cannot read $work/missing.csv: No such file or directory" "$work/stderr" ||
    fail "a missing table: $(cat "$work/stderr")"

  # A run ended halfway leaves neither a half table nor the file it wrote.
  mkfifo "$work/slow.csv"
  "$@" --section-azimuth 0 -o "$work/ended.csv" "$work/slow.csv" 2>/dev/null &
  pid=$!
  exec 3>"$work/slow.csv"
  printf 'dipdir,dip\n60,45\n' >&3
  tries=0
  until ls "$work" | grep -q '^ended\.csv\.'; do
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] || fail "the program did not start writing"
    sleep 0.05
  done
  kill -TERM "$pid"
  wait "$pid" || true
  exec 3>&-
  ! ls "$work" | grep -q '^ended\.csv' || fail "an ended run left $(ls "$work" | grep '^ended')"
fi
echo "ok: $test_name reads files and standard input, writes -o whole, refuses what it must"
