#!/bin/sh
# The ground and map options on real data that Debian ships with R's terra
# package: a DEM of Luxembourg in longitude and latitude, nodata beyond the
# border, and its cantons as a Shapefile in longitude and latitude. A section
# across the country in UTM zone 32: the profile against the raw cells at
# gdaltransform's places, the cantons' stretches against GEOS's on ogr2ogr's
# transformation of the layer; the sheet's ground and cantons read back
# from its SVG and DXF against the profile and the stretches.
#
#   sh ground_real_data_test.sh REFERENCE.py EXAMPLES PROGRAM...
#
# PROGRAM... runs the program, for the Windows build through Wine's runner.
set -u

reference=$1
examples=$2
shift 2
program=$*
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
python=/usr/bin/python3
cd "$work" || exit 1

printf 'station,easting,northing,elevation,dip_direction,dip\nS1,300000,5540000,300,120,35\n' >stations.csv
line=$(printf '5.80 49.55\n6.45 50.05\n' | gdaltransform -s_srs EPSG:4326 -t_srs EPSG:32632 |
  mawk '{ printf "%s%.2f,%.2f", (NR > 1 ? "," : ""), $1, $2 }')

$program --section-line "$line" --dem "$examples/elev.tif" --profile p.csv stations.csv \
  >/dev/null 2>errors
[ $? -eq 2 ] && grep -q -- "--crs" errors || fail "the DEM in degrees without --crs: $(cat errors)"

$program --section-line "$line" --crs EPSG:32632 --dem "$examples/elev.tif" --profile p.csv \
  --map-units "$examples/lux.shp" --unit-field NAME_2 --crossings c.csv --exaggeration 10 \
  --svg d.svg --dxf d.dxf stations.csv >/dev/null 2>errors || fail "Luxembourg: exit $?: $(cat errors)"
$python "$(dirname "$reference")/ground_drawing_check.py" d.svg d.dxf p.csv c.csv ||
  fail "the sheet is not the profile and the stretches"
tail -n +2 p.csv | mawk -F, '{ print $2, $3 }' | gdaltransform -s_srs EPSG:32632 -t_srs EPSG:4326 >places
$python "$reference" profile "$examples/elev.tif" p.csv places || fail "the profile is not the raw cells'"
known=$(tail -n +2 p.csv | grep -c -v ',$')
samples=$(($(wc -l <p.csv) - 1))
# The DEM's cells are about 600 m on the ground: the step taken without --step.
[ "$samples" -gt 100 ] && [ "$samples" -lt 200 ] || fail "$samples samples"
[ "$known" -gt 50 ] || fail "only $known samples with an elevation"
# Luxembourg lies between 129 m and 559 m.
tail -n +2 p.csv | mawk -F, '$4 != "" && ($4 < 100 || $4 > 600) { print "out of the land:", $0 }' >odd
[ -s odd ] && fail "$(head -n 3 odd)"
ogr2ogr -t_srs EPSG:32632 cantons.shp "$examples/lux.shp" || fail "ogr2ogr cannot transform the cantons"
$python "$reference" crossings "$line" unit cantons.shp NAME_2 c.csv ||
  fail "the cantons' stretches are not GEOS's"

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "all passed"
