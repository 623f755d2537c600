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
. "$(dirname "$0")/../support/fail_and_skip.sh"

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

# Each fixture, its exit status and its options: the program must write
# NAME.expected to standard output and NAME.errors to standard error, where
# a table is named without its folder.
while read -r input status options; do
  name=${input%.*}
  # shellcheck disable=SC2086 # the options are words
  run "$@" $options "$drive$fixtures/$input"
  expect_status "$status" "$input"
  cmp -s "$work/stdout" "$fixtures/$name.expected" || fail "$input: wrong output"
  tr -d '\r' <"$work/stderr" | sed "s|$drive$fixtures/||" | cmp -s - "$fixtures/$name.errors" ||
    fail "$input: wrong messages: $(cat "$work/stderr")"
done <<'CASES'
comma_lf.csv 0 --section-azimuth 0
comma_lf.csv 0 --section-azimuth=0
semicolon_bom_crlf.csv 0
tab_strike.tsv 0 --section-azimuth 0
gb18030.csv 0 --section-azimuth 0
gb18030_2022.csv 1 --section-azimuth 0
bad_rows.csv 1 --section-azimuth 0
strike_range.csv 1
spreadsheet_habits.csv 1 --section-azimuth 45
chinese_units.csv 1 --section-azimuth 0
chinese_twice.csv 2 --section-azimuth 0
unclosed_quote.csv 1 --section-azimuth 0
field_sheet.csv 1 --section-azimuth 90
ridge.csv 1 --section-azimuth 90
mac_quadrants.csv 1 --section-azimuth 0
german_tab.tsv 0 --section-azimuth 0
strike_and_direction.csv 1
CASES

# A workbook, a legacy one and UTF-16 text are refused as what they are.
printf 'PK\003\004\024\000\006\000' >"$work/readings.xlsx"
printf '\320\317\021\340\241\261\032\341\000' >"$work/readings.xls"
printf '\377\376d\000i\000p\000\n\000' >"$work/readings.txt"
for refused in readings.xlsx:workbook readings.xls:"legacy spreadsheet workbook" \
  readings.txt:"UTF-16 text"; do
  run "$@" --section-azimuth 0 "$drive$work/${refused%%:*}"
  expect_status 2 "${refused%%:*}"
  grep -q "this is .*${refused#*:}.*save it as CSV" "$work/stderr" ||
    fail "${refused%%:*}: $(cat "$work/stderr")"
done
rm "$work/readings.xlsx" "$work/readings.xls" "$work/readings.txt"

run "$@" --section-azimuth 0 -o "$drive$work/out.csv" "$drive$fixtures/bad_rows.csv"
expect_status 1 "a table with bad rows"
cmp -s "$work/out.csv" "$fixtures/bad_rows.expected" || fail "-o: wrong output"
tr -d '\r' <"$work/stderr" | cmp -s - "$fixtures/bad_rows.errors" || fail "bad rows: wrong messages"
[ ! -s "$work/stdout" ] || fail "-o: also wrote to standard output"

# An English header, and GB18030 notes only after the first 64 KiB: a file
# is read as GB18030, and from a pipe the late row is refused, the output
# staying UTF-8.
printf 'note,dipdir,dip\n' >"$work/late.csv"
awk 'BEGIN { for (i = 0; i < 7000; i++) print "plain,60,45" }' >>"$work/late.csv"
printf '\262\342,60,45\n' >>"$work/late.csv"
run "$@" --section-azimuth 0 "$drive$work/late.csv"
expect_status 0 "late GB18030 notes in a file"
tail -n 1 "$work/stdout" | grep -q '^测,60,45,26.57' ||
  fail "late GB18030 notes: $(tail -n 1 "$work/stdout")"
if [ -z "$drive" ]; then
  status=0
  # shellcheck disable=SC2002 # a pipe, not a file: it can be read only once
  cat "$work/late.csv" | "$@" --section-azimuth 0 >"$work/stdout" 2>"$work/stderr" || status=$?
  expect_status 1 "late GB18030 notes from a pipe"
  iconv -f UTF-8 -t UTF-8 "$work/stdout" >/dev/null ||
    fail "late GB18030 notes from a pipe: the output is no UTF-8"
  grep -q "^line 7002: bytes that are no UTF-8 character" "$work/stderr" ||
    fail "late GB18030 notes from a pipe: $(cat "$work/stderr")"
fi
rm "$work/late.csv"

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

# Every option --help shows is one the program takes, its value after a
# blank and, for a long option, after an equals sign; a wrong value is told
# only with the table, so --help still answers.
sed -n '/^Options:/,/^$/s/^  \(-[^ ]*\)\(.*\)/\1\2/p' "$work/stdout" >"$work/options"
[ "$(wc -l <"$work/options")" -gt 5 ] || fail "--help lists no options: $(cat "$work/stdout")"
while read -r name value _; do
  name=${name%,}
  case $value in
  -*)
    run "$@" "$name" "$value"
    [ "$status" -eq 0 ] && run "$@" "$value"
    ;;
  *)
    run "$@" "$name" 1 --help
    expect_status 0 "$name 1 --help"
    case $name in --*) run "$@" "$name=1" --help ;; esac
    ;;
  esac
  expect_status 0 "$name as --help shows it"
done <"$work/options"
run "$@" --help=1
expect_status 2 "a value given to --help"
grep -q -- "--help takes no value" "$work/stderr" || fail "--help=1: $(cat "$work/stderr")"

# A number beyond a double's range is out of range, in an option as in a field.
printf 'dipdir,dip\n60,1e309\n' >"$work/huge.csv"
run "$@" --exaggeration 1e309 --section-azimuth 0 "$drive$work/huge.csv"
expect_status 2 "--exaggeration 1e309"
grep -q -- "--exaggeration: 1e309 is out of range, needs a number of 0 or more" "$work/stderr" ||
  fail "--exaggeration 1e309: $(cat "$work/stderr")"
run "$@" --section-azimuth 0 "$drive$work/huge.csv"
expect_status 1 "a dip of 1e309"
grep -q "^line 2: dip: 1e309 is out of range" "$work/stderr" ||
  fail "a dip of 1e309: $(cat "$work/stderr")"

# -o - is standard output, not a file named "-".
(cd "$work" && run "$@" --section-azimuth 0 -o - "$drive$fixtures/comma_lf.csv" &&
  expect_status 0 "-o -" && [ ! -e "$work/-" ] && cmp -s "$work/stdout" "$fixtures/comma_lf.expected") ||
  fail "-o -: not standard output"

if [ -z "$drive" ]; then
  status=0
  "$@" --section-azimuth 0 - <"$fixtures/comma_lf.csv" >"$work/stdout" 2>"$work/stderr" ||
    status=$?
  expect_status 0 "standard input"
  cmp -s "$work/stdout" "$fixtures/comma_lf.expected" || fail "standard input: wrong output"
  grep -q "reading the table from standard input" "$work/stderr" &&
    fail "standard input from a file: told how to end typing"

  # Typed at a terminal, the table is read after a word on how to end it.
  if command -v script >/dev/null; then
    { printf 'dipdir,dip\n60,45\n'; sleep 1; printf '\004'; } |
      script -qec "$* --section-azimuth 0 2>'$work/stderr'" /dev/null >"$work/stdout" ||
      fail "a table typed at a terminal: $(cat "$work/stderr")"
    head -n 1 "$work/stderr" | grep -q "reading the table from standard input; end it with Ctrl+D" ||
      fail "a table typed at a terminal: $(cat "$work/stderr")"
    grep -q "^60,45,26.57" "$work/stdout" || fail "a table typed at a terminal: $(cat "$work/stdout")"
  fi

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
  grep -q "cannot write $work: Is a directory" "$work/stderr" ||
    fail "-o onto a folder: $(cat "$work/stderr")"
  run "$@" --section-azimuth 0 "$work"
  expect_status 2 "a folder as the table"
  grep -q "cannot read $work: Is a directory" "$work/stderr" ||
    fail "a folder as the table: $(cat "$work/stderr")"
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
