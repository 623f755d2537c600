#!/bin/sh
# The section options on quillomar-table's real command line: the drawings
# are written beside the table, the rows left out of them are named on
# standard error, and a refused section line writes nothing at all (exit 2).
#
#   sh section_command_test.sh FIXTURES QUILLOMAR-TABLE
set -u

fixtures=$1
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

line=500000,3000000,502500,3001000
"$program" --section-line "$line" --band 250 --exaggeration 5 --svg "$work/s.svg" \
  --dxf "$work/s.dxf" -o "$work/out.csv" "$fixtures/six_stations.csv" 2>"$work/errors"
status=$?
[ "$status" -eq 0 ] || fail "the six stations: exit $status"
head -n 1 "$work/out.csv" | grep -q ',distance,offset,apparent_dip,symbol,error' ||
  fail "no distance and offset columns: $(head -n 1 "$work/out.csv")"
for n in 4 7; do
  grep -q "^line $n: left out of the drawing" "$work/errors" || fail "line $n not named as left out"
done
[ "$(grep -c 'left out of the drawing' "$work/errors")" -eq 2 ] || fail "others named as left out"
[ "$(grep -c '<g class="station"' "$work/s.svg")" -eq 4 ] || fail "not four stations drawn"
head -c 5 "$work/s.dxf" | grep -q . || fail "no DXF"

# Refused within two seconds: nothing written, not even the output, the
# drawings or a temporary file beside them.
table=$fixtures/six_stations.csv
refused() {
  rm -rf "$work/out"
  mkdir "$work/out"
  timeout 2 "$program" "$@" --svg "$work/out/r.svg" --dxf "$work/out/r.dxf" \
    -o "$work/out/out.csv" "$table" 2>"$work/errors"
  status=$?
  [ "$status" -eq 2 ] || fail "$*: exit $status, not 2"
  [ -z "$(ls -A "$work/out")" ] || fail "$*: wrote $(ls -A "$work/out")"
  [ -s "$work/errors" ] || fail "$*: said nothing"
}
refused --section-line 1,2,1,2
refused --section-line 1,2,3
refused --section-line "$line" --band wide
refused --section-line "$line" --scale 0
refused --section-line "$line" --projection sideways
refused --section-line "$line" --section-azimuth 30
refused --section-line "$line" --section-line "$line"
refused --band 10
refused --section-line "$line" --scale 99
refused --section-line "$line" --exaggeration 0
refused --section-line 500000,3000000,500000.5,3000000.5
refused --section-line 0,0,1e12,0 --scale 100000
refused --section-line 0,0,1e300,0
# Outputs that would overwrite one another, or a drawing to standard output:
# refused before anything is written.
clashing() {
  rm -rf "$work/out"
  mkdir "$work/out"
  (cd "$work/out" && timeout 2 "$program" --section-line "$line" "$@" "$table" >../stdout 2>../errors)
  status=$?
  [ "$status" -eq 2 ] || fail "$*: exit $status, not 2"
  [ -z "$(ls -A "$work/out")" ] || fail "$*: wrote $(ls -A "$work/out")"
  [ -s "$work/stdout" ] && fail "$*: wrote the table"
  grep -q -e "$1" "$work/errors" || fail "$*: $1 not named: $(cat "$work/errors")"
}
clashing --svg x --dxf x
clashing --svg o.csv -o o.csv
clashing --dxf o.csv -o ./o.csv
clashing -o x --dxf ../out/x
clashing --svg -
clashing --dxf -
clashing --svg x --dxf y --profile x

# All outputs or none: one that cannot be written, opened or closed, leaves
# every other file as it was, and no temporary file beside it.
all_or_none() {
  what=$1
  shift
  for file in out.csv kept.svg kept.dxf; do echo old >"$work/$file"; done
  "$program" --section-line "$line" "$@" "$fixtures/six_stations.csv" 2>"$work/errors"
  status=$?
  [ "$status" -eq 2 ] || fail "$what: exit $status, not 2"
  for file in out.csv kept.svg kept.dxf; do
    [ "$(cat "$work/$file")" = old ] || fail "$what: $file was replaced"
  done
  [ "$(ls -A "$work" | grep -c '\.tmp-')" -eq 0 ] || fail "$what: a temporary file left"
  grep -q "cannot write" "$work/errors" || fail "$what: not said"
}
all_or_none "an unwritable DXF" --svg "$work/kept.svg" --dxf "$work/no/such/folder/s.dxf" \
  -o "$work/out.csv"
grep -q "cannot write $work/no/such/folder/s.dxf" "$work/errors" || fail "an unwritable DXF: not named"
all_or_none "an unwritable SVG" --svg "$work/no/such/folder/s.svg" --dxf "$work/kept.dxf" \
  -o "$work/out.csv"
all_or_none "a full output" --svg "$work/kept.svg" --dxf "$work/kept.dxf" -o /dev/full
grep -q "cannot write /dev/full" "$work/errors" || fail "a full output: not named"
all_or_none "a full standard output" --svg "$work/kept.svg" --dxf "$work/kept.dxf" >/dev/full
grep -q "cannot write standard output" "$work/errors" || fail "a full standard output: not named"

# Elevations no sheet can hold: a GIS's no-data value, and far beyond it.
table=$work/absurd.csv
for elevation in -3.4028235e38 1.7e38 1e9 1e300; do
  sed "3s/,236,/,$elevation,/" "$fixtures/six_stations.csv" >"$table"
  refused --section-line "$line"
  grep -q "line 3)" "$work/errors" || fail "elevation $elevation: line 3 not named"
done
"$program" --section-line >/dev/null 2>&1
[ $? -eq 2 ] || fail "--section-line without a value"

[ "$failures" -eq 0 ] || exit 1
echo "all passed"
