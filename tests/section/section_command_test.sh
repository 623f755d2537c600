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
# A DXF that cannot be written keeps the SVG from replacing its file.
echo old >"$work/kept.svg"
"$program" --section-line "$line" --svg "$work/kept.svg" --dxf "$work/no/such/folder/s.dxf" \
  -o "$work/out.csv" "$fixtures/six_stations.csv" 2>"$work/errors"
status=$?
[ "$status" -eq 2 ] || fail "an unwritable DXF: exit $status, not 2"
[ "$(cat "$work/kept.svg")" = old ] || fail "an unwritable DXF: the SVG was replaced"
[ "$(ls -A "$work" | grep -c 'kept.svg.')" -eq 0 ] || fail "an unwritable DXF: a temporary file left"
grep -q "cannot write $work/no/such/folder/s.dxf" "$work/errors" || fail "an unwritable DXF: not named"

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
