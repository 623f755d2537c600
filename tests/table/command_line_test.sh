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
too_many_fields.csv 1 --section-azimuth 0
too_many_fields_chinese.csv 1 --section-azimuth 0
utf8_stray_byte.csv 1 --section-azimuth 0
utf8_chinese_stray_byte.csv 1 --section-azimuth 0
windows1252_german.csv 0 --section-azimuth 0
windows1252_english.csv 0 --section-azimuth 0
field_sheet.csv 1 --section-azimuth 90
ridge.csv 1 --section-azimuth 90
mac_quadrants.csv 1 --section-azimuth 0
german_tab.tsv 0 --section-azimuth 0
strike_and_direction.csv 1
CASES

# --encoding overrides the guess, in any case, and names no other encoding.
run "$@" --section-azimuth 0 --encoding Windows-1252 "$drive$fixtures/windows1252_german.csv"
expect_status 0 "--encoding Windows-1252"
cmp -s "$work/stdout" "$fixtures/windows1252_german.expected" || fail "--encoding Windows-1252"
head -n 1 "$work/stderr" | grep -q "^quillomar-table: read as Windows-1252: --encoding says so" ||
  fail "--encoding Windows-1252: $(head -n 1 "$work/stderr")"
run "$@" --section-azimuth 0 --encoding utf-8 "$drive$fixtures/windows1252_german.csv"
expect_status 1 "--encoding utf-8 on Windows-1252"
[ "$(grep -c "^line [234]: bytes that are no UTF-8 character" "$work/stderr")" -eq 3 ] ||
  fail "--encoding utf-8 on Windows-1252: $(cat "$work/stderr")"
run "$@" --section-azimuth 0 --encoding latin1 "$drive$fixtures/windows1252_german.csv"
expect_status 2 "--encoding latin1"
grep -q -- "--encoding: \"latin1\" is not utf-8, gb18030 or windows-1252" "$work/stderr" ||
  fail "--encoding latin1: $(cat "$work/stderr")"

# Workbooks (.xlsx and .ods, the zip's first files named as each names
# them), a legacy one, any other zip and UTF-16 text are refused as what
# they are.
zip_start='PK\003\004\024\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000'
printf "$zip_start"'\000\000\000\000\023\000\000\000[Content_Types].xml<?xml?>PK\003\004' \
  >"$work/readings.xlsx"
printf 'xl/workbook.xml<workbook/>' >>"$work/readings.xlsx"
printf "$zip_start"'\000\000\000\000\010\000\000\000mimetypeapplication/vnd.oasis.opendocument.spreadsheet' \
  >"$work/readings.ods"
printf "$zip_start"'\000\000\000\000\011\000\000\000notes.txtdip' >"$work/readings.zip"
printf '\320\317\021\340\241\261\032\341\000' >"$work/readings.xls"
printf '\377\376d\000i\000p\000\n\000' >"$work/readings.txt"
for refused in readings.xlsx:"spreadsheet workbook.*save it as CSV" \
  readings.ods:"spreadsheet workbook.*save it as CSV" readings.zip:"zip archive, not a table" \
  readings.xls:"legacy spreadsheet workbook.*save it as CSV" \
  readings.txt:"UTF-16 text.*save it as CSV"; do
  run "$@" --section-azimuth 0 "$drive$work/${refused%%:*}"
  expect_status 2 "${refused%%:*}"
  grep -q "this is .*${refused#*:}" "$work/stderr" || fail "${refused%%:*}: $(cat "$work/stderr")"
done
rm "$work"/readings.*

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
  head -n 1 "$work/stderr" |
    grep -q "^quillomar-table: read as UTF-8: ASCII only in the first 64 KiB (standard input" ||
    fail "late GB18030 notes from a pipe: $(head -n 1 "$work/stderr")"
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

  # -o keeps the permission bits of the file it replaces, of a link's target
  # through the link, which stays a link; a new file has the umask's mode.
  cp "$fixtures/comma_lf.csv" "$work/private.csv"
  ln -s private.csv "$work/private_link.csv"
  for case in private.csv:600 private_link.csv:640; do
    output=${case%:*}
    chmod "${case#*:}" "$work/private.csv"
    run "$@" --section-azimuth 0 -o "$work/$output" "$fixtures/comma_lf.csv"
    expect_status 0 "-o onto $output"
    [ "$(stat -c %a "$work/private.csv")" = "${case#*:}" ] ||
      fail "-o onto $output: mode $(stat -c %a "$work/private.csv"), not ${case#*:}"
  done
  [ -L "$work/private_link.csv" ] || fail "-o replaced the link"
  cmp -s "$work/private.csv" "$fixtures/comma_lf.expected" || fail "-o through a link: wrong output"
  status=0
  (umask 027 && "$@" --section-azimuth 0 -o "$work/new.csv" "$fixtures/comma_lf.csv") 2>/dev/null ||
    status=$?
  expect_status 0 "-o onto a new file"
  [ "$(stat -c %a "$work/new.csv")" = 640 ] ||
    fail "-o onto a new file under umask 027: mode $(stat -c %a "$work/new.csv"), not 640"
  rm "$work/private.csv" "$work/private_link.csv" "$work/new.csv"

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

  # A run ended halfway, by any signal that ends it, leaves neither a half
  # table nor the file it wrote.
  # The shell starts a program in the background with SIGINT and SIGQUIT
  # ignored, which the program keeps so: env gives it them back.
  mkfifo "$work/slow.csv"
  for signal in TERM INT QUIT HUP PIPE USR1 USR2 ALRM; do
    env --default-signal=INT,QUIT "$@" --section-azimuth 0 -o "$work/ended.csv" "$work/slow.csv" \
      2>/dev/null &
    pid=$!
    exec 3>"$work/slow.csv"
    printf 'dipdir,dip\n60,45\n' >&3
    tries=0
    until ls "$work" | grep -q '^ended\.csv\.'; do
      tries=$((tries + 1))
      [ "$tries" -lt 200 ] || fail "SIG$signal: the program did not start writing"
      sleep 0.05
    done
    kill -s "$signal" "$pid"
    wait "$pid" || true
    exec 3>&-
    ! ls "$work" | grep -q '^ended\.csv' ||
      fail "SIG$signal: an ended run left $(ls "$work" | grep '^ended')"
  done
  rm "$work/slow.csv"

  # A closed pipe on standard error ends the run as any signal does.
  awk 'BEGIN { print "dipdir,dip"; for (i = 0; i < 20000; i++) print "60,steep" }' \
    >"$work/many_errors.csv"
  "$@" --section-azimuth 0 -o "$work/ended.csv" "$work/many_errors.csv" 2>&1 | head -n 2 >/dev/null
  ! ls "$work" | grep -q '^ended\.csv' ||
    fail "a closed standard error left $(ls "$work" | grep '^ended')"

  rm "$work/many_errors.csv"

  # A file-size limit is a failed write with its reason, whether it is -o or
  # standard output, and -o leaves nothing behind. The limit counts blocks
  # of 512 bytes in dash and of 1024 in bash: either is far below the output
  # and above the messages, which it limits too.
  awk 'BEGIN { print "dipdir,dip"; for (i = 0; i < 20000; i++) print "60,45" }' >"$work/many.csv"
  for how in -o stdout; do
    status=0
    case $how in
      -o) (ulimit -f 100 && "$@" --section-azimuth 0 -o "$work/limited.csv" \
        "$work/many.csv" 2>"$work/stderr") ;;
      stdout) (ulimit -f 100 && "$@" --section-azimuth 0 "$work/many.csv" \
        >"$work/limited.csv" 2>"$work/stderr") ;;
    esac || status=$?
    expect_status 2 "$how beyond the file-size limit"
    grep -q "cannot write .*: File too large$" "$work/stderr" ||
      fail "$how beyond the file-size limit: $(tail -n 1 "$work/stderr")"
    rm -f "$work/limited.csv"
    ! ls "$work" | grep -q '^limited\.csv' ||
      fail "the file-size limit left $(ls "$work" | grep '^limited')"
  done
  rm "$work/many.csv"

  # A build with the address sanitizer reserves more address space than the
  # limits below allow before it starts: it runs without them.
  memory_limit=50000
  (ulimit -v "$memory_limit" && "$@" --help >/dev/null 2>&1) || memory_limit=unlimited

  # A record longer than the longest allowed, a 100 MB line, a 10 MB header
  # line or a 16 MiB field, is refused at once, even with little memory,
  # and named by its line; -o leaves nothing behind.
  head -c 100000000 /dev/zero | tr '\0' x >"$work/long_line.csv"
  awk 'BEGIN { printf "dipdir,dip"; for (i = 0; i < 1000000; i++) printf ",note%05d", i % 100000;
    print "" }' >"$work/long_header.csv"
  awk 'BEGIN { printf "dipdir,dip,note\n60,45,0\n60,45,\""; for (i = 0; i < 16384; i++)
    printf "%01024d\n", 0; print "\"" }' >"$work/long_field.csv"
  for case in long_line.csv:1 long_header.csv:1 long_field.csv:3; do
    input=${case%:*}
    status=0
    (ulimit -v "$memory_limit" && "$@" --section-azimuth 0 -o "$work/refused.csv" "$work/$input" \
      2>"$work/stderr") || status=$?
    expect_status 2 "$input"
    grep -q "^quillomar-table: .*$input: line ${case#*:} is longer than 1 MiB" "$work/stderr" ||
      fail "$input: $(tail -c 300 "$work/stderr")"
    ! ls "$work" | grep -q '^refused\.csv' || fail "$input left $(ls "$work" | grep '^refused')"
  done
  rm "$work/long_line.csv" "$work/long_header.csv" "$work/long_field.csv"

  # Out of memory, here on a header of a million empty names, ends the run
  # with its reason; -o leaves nothing behind, standard output is said to be
  # incomplete.
  (printf 'dipdir,dip' && head -c 1000000 /dev/zero | tr '\0' , && printf '\n60,45\n') \
    >"$work/wide.csv"
  [ "$memory_limit" = unlimited ] && echo "$test_name: running out of memory not tried:" \
    "the program cannot start with little memory"
  [ "$memory_limit" = unlimited ] || for how in -o stdout; do
    status=0
    case $how in
      -o) (ulimit -v 20000 && "$@" --section-azimuth 0 -o "$work/out_of_memory.csv" \
        "$work/wide.csv" 2>"$work/stderr" >/dev/null) ;;
      stdout) (ulimit -v 20000 && "$@" --section-azimuth 0 "$work/wide.csv" 2>"$work/stderr" \
        >/dev/null) ;;
    esac || status=$?
    expect_status 2 "out of memory, $how"
    case $how in
      -o) said="$work/out_of_memory.csv is not written" ;;
      stdout) said="standard output is incomplete" ;;
    esac
    grep -q "^quillomar-table: out of memory reading .*wide.csv: $said$" "$work/stderr" ||
      fail "out of memory, $how: $(tail -c 300 "$work/stderr")"
    ! ls "$work" | grep -q '^out_of_memory\.csv' ||
      fail "out of memory left $(ls "$work" | grep '^out_of_memory')"
  done
  rm "$work/wide.csv"
fi
echo "ok: $test_name reads files and standard input, writes -o whole, refuses what it must"
