#!/bin/sh
# The ground and map options on quillomar-table's real command line, on
# rasters and layers made here by GDAL's own tools: the profile against an
# independent bilinear interpolation of the raw cells (and a plane, on which
# it is exact), a geographic DEM through gdaltransform's places, the
# crossings and stretches against GEOS's intersections, the tables' dialect,
# the section sheet's ground, crossings and units read back from its SVG and
# DXF, and every refusal writing nothing.
#
#   sh ground_command_test.sh REFERENCE.py PROGRAM...
#
# PROGRAM... runs the program: for the Windows build, Wine's runner and the
# program. Files are named relative to the working folder, which Wine's
# program sees too.
set -u

reference=$1
shift
program=$*
for binary; do :; done
drawing_check=$(dirname "$reference")/ground_drawing_check.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
python=/usr/bin/python3
cd "$work" || exit 1

# A plane over a 40 x 30 grid of 30 m cells, with a hole of nodata cells;
# z = 200 + 0.02 (x - 500000) - 0.03 (y - 3000000) at each cell's centre.
plane() { mawk -v x="$1" -v y="$2" 'BEGIN { printf "%.6f", 200 + 0.02 * (x - 500000) - 0.03 * (y - 3000000) }'; }
mawk 'BEGIN {
  print "ncols 40"; print "nrows 30"; print "xllcorner 500000"; print "yllcorner 3000000"
  print "cellsize 30"; print "NODATA_value -9999"
  for (r = 0; r < 30; r++) {
    line = ""
    for (c = 0; c < 40; c++) {
      x = 500000 + 30 * c + 15; y = 3000900 - 30 * r - 15
      z = (c >= 10 && c <= 13 && r >= 16 && r <= 18) ? -9999 : 200 + 0.02 * (x - 500000) - 0.03 * (y - 3000000)
      line = line (c ? " " : "") z
    }
    print line
  }
}' >plane.asc
gdal_translate -q -a_srs EPSG:32650 -co TILED=YES -co BLOCKXSIZE=16 -co BLOCKYSIZE=16 \
  plane.asc plane.tif || fail "gdal_translate cannot make the GeoTIFF"

cat >stations.csv <<'CSV'
station,easting,northing,elevation,dip_direction,dip
inside,500500,3000400,205,90,30
in the hole,500350,3000375,210,90,30
outside,499000,3000400,210,90,30
CSV
line=499990,3000100,501100,3000800

# The GeoTIFF: the profile against the raw cells and the plane, gaps at the
# west end (outside the first centres) and across the hole.
$program --section-line "$line" --crs EPSG:32650 --dem plane.tif --profile p.csv \
  -o out.csv stations.csv 2>errors
status=$?
[ "$status" -eq 0 ] || fail "the GeoTIFF: exit $status: $(cat errors)"
[ "$(head -n 1 p.csv)" = "distance,easting,northing,elevation" ] || fail "profile header $(head -n 1 p.csv)"
tail -n +2 p.csv | mawk -F, '{ print $2, $3 }' >places
$python "$reference" profile plane.tif p.csv places || fail "the GeoTIFF's profile is not the raw cells'"
tail -n +2 p.csv | mawk -F, '$4 != "" {
  z = 200 + 0.02 * ($2 - 500000) - 0.03 * ($3 - 3000000); d = $4 - z
  if (d > 0.006 || d < -0.006) print "off the plane:", $0 }' >offplane
[ -s offplane ] && fail "$(cat offplane)"
gaps=$(tail -n +2 p.csv | grep -c ',$')
samples=$(($(wc -l <p.csv) - 1))
# 1312.29 m at the 30 m cell's step: 44 samples and the right end.
[ "$samples" -eq 45 ] || fail "$samples samples, not 45"
[ "$gaps" -ge 3 ] && [ "$gaps" -lt 10 ] || fail "$gaps gaps, not the west end and the hole"
grep -q "plane.tif: the ground is known from 30.00 to 1312.29 m of the section's 1312.29 m" errors ||
  fail "the covered stretch not told: $(cat errors)"
grep -q "plane.tif: sampled every 30.00 m, about its cell" errors || fail "the step not told: $(cat errors)"
head -n 1 out.csv | grep -q ',dip,dem_elevation,distance,offset,' || fail "no dem_elevation: $(head -n 1 out.csv)"
[ "$(sed -n 2p out.csv | cut -d, -f7)" = "$(plane 500500 3000400 | mawk '{ printf "%.2f", $1 }')" ] ||
  fail "the station's dem_elevation: $(sed -n 2p out.csv)"
for n in 3 4; do
  [ -z "$(sed -n ${n}p out.csv | cut -d, -f7)" ] || fail "a station in a gap has $(sed -n ${n}p out.csv)"
done

# Under Chinese headers, the column's Chinese name, in the same place.
printf '测点,东坐标,北坐标,高程,倾向,倾角\nS1,500500,3000400,205,90,30\n' >chinese.csv
$program --section-line "$line" --dem plane.tif chinese.csv 2>/dev/null | head -n 1 >header
[ "$(cat header)" = "测点,东坐标,北坐标,高程,倾向,倾角,DEM高程,剖面距离,偏离剖面,视倾角,绘图示意,错误" ] ||
  fail "the Chinese header: $(cat header)"

# The ESRI ASCII grid, which has no system: taken as the table's, the same
# profile byte for byte; the step as asked, and the right end.
$program --section-line "$line" --dem plane.asc --profile asc.csv stations.csv >/dev/null 2>&1 ||
  fail "the ASCII grid: exit $?"
cmp -s p.csv asc.csv || fail "the ASCII grid's profile differs from the GeoTIFF's"
$program --section-line "$line" --dem plane.asc --step 500 --profile step.csv stations.csv >/dev/null 2>&1
[ "$(cut -d, -f1 step.csv | tr '\n' ' ')" = "distance 0.00 500.00 1000.00 1312.29 " ] ||
  fail "--step 500 samples at $(cut -d, -f1 step.csv | tr '\n' ' ')"

# A table with ";" and the decimal comma: the profile in the same dialect.
tr ',' ';' <stations.csv >semicolon.csv
$program --section-line "$line" --dem plane.tif --step 500 --profile semi.csv semicolon.csv >/dev/null 2>&1
[ "$(sed -n 3p semi.csv)" = "$(sed -n 3p step.csv | tr ',.' ';,')" ] ||
  fail "the semicolon table's profile: $(sed -n 3p semi.csv)"

# A geographic DEM (about 30 m cells in degrees) sampled along a line of
# the table's UTM zone: each sample's place in degrees from gdaltransform.
mawk 'BEGIN {
  print "ncols 60"; print "nrows 50"; print "xllcorner 117.0"; print "yllcorner 27.0"
  print "cellsize 0.0003"
  for (r = 0; r < 50; r++) { line = ""; for (c = 0; c < 60; c++) line = line (c ? " " : "") 300 + 2 * c - 3 * r; print line }
}' >geo.asc
gdal_translate -q -a_srs EPSG:4326 geo.asc geo.tif || fail "gdal_translate cannot make the geographic DEM"
geoline=$(printf '117.002 27.002\n117.016 27.013\n' | gdaltransform -s_srs EPSG:4326 -t_srs EPSG:32650 |
  mawk '{ printf "%s%.2f,%.2f", (NR > 1 ? "," : ""), $1, $2 }')
# The stations lie 10 km off this line, which exit status 1 and its message say.
$program --section-line "$geoline" --crs EPSG:32650 --dem geo.tif --profile geo.csv stations.csv \
  >/dev/null 2>errors
[ $? -eq 1 ] && grep -q 'no station lies within' errors || fail "the geographic DEM: $(cat errors)"
tail -n +2 geo.csv | mawk -F, '{ print $2, $3 }' | gdaltransform -s_srs EPSG:32650 -t_srs EPSG:4326 >places
$python "$reference" profile geo.tif geo.csv places || fail "the geographic DEM's profile is not the raw cells'"
[ "$(grep -c ',$' geo.csv)" -eq 0 ] || fail "gaps inside the geographic DEM"

# The map: faults in GeoJSON (in the table's system) and the same in a
# GeoPackage; units in a Shapefile; and the faults in longitude and latitude,
# transformed.
cat >faults.geojson <<'JSON'
{"type": "FeatureCollection",
 "crs": {"type": "name", "properties": {"name": "urn:ogc:def:crs:EPSG::32650"}},
 "features": [
  {"type": "Feature", "properties": {"name": "F1"},
   "geometry": {"type": "LineString", "coordinates": [[500200, 3000000], [500300, 3000600]]}},
  {"type": "Feature", "properties": {"name": "F2, thrust"},
   "geometry": {"type": "MultiLineString", "coordinates": [
     [[500600, 3000900], [500700, 3000300], [500900, 3000800]], [[501300, 3000000], [501400, 3000900]]]}},
  {"type": "Feature", "properties": {"name": "F3"},
   "geometry": {"type": "LineString", "coordinates": [[499000, 3000000], [499100, 3000900]]}}]}
JSON
cat >units.geojson <<'JSON'
{"type": "FeatureCollection",
 "crs": {"type": "name", "properties": {"name": "urn:ogc:def:crs:EPSG::32650"}},
 "features": [
  {"type": "Feature", "properties": {"unit": "Granite"},
   "geometry": {"type": "Polygon", "coordinates": [
     [[499900, 3000000], [500450, 3000000], [500450, 3000700], [499900, 3000700], [499900, 3000000]],
     [[500100, 3000150], [500200, 3000150], [500200, 3000350], [500100, 3000350], [500100, 3000150]]]}},
  {"type": "Feature", "properties": {"unit": "Shale"},
   "geometry": {"type": "Polygon", "coordinates": [
     [[500450, 3000000], [501000, 3000000], [500700, 3000500], [501200, 3000900], [500450, 3000900],
      [500450, 3000000]]]}}]}
JSON
ogr2ogr -f GPKG faults.gpkg faults.geojson || fail "ogr2ogr cannot make the GeoPackage"
ogr2ogr -f "ESRI Shapefile" units.shp units.geojson || fail "ogr2ogr cannot make the Shapefile"
ogr2ogr -f GeoJSON -t_srs EPSG:4326 faults_degrees.geojson faults.geojson
$program --section-line "$line" --dem plane.tif --map-lines faults.geojson --label-field name \
  --map-units units.shp --unit-field unit --crossings c.csv stations.csv >/dev/null 2>errors ||
  fail "the map: exit $?: $(cat errors)"
[ "$(head -n 1 c.csv)" = "kind,name,from,to,easting,northing,elevation" ] || fail "crossings header $(head -n 1 c.csv)"
$python "$reference" crossings "$line" line faults.geojson name c.csv || fail "the faults' crossings"
$python "$reference" crossings "$line" unit units.shp unit c.csv || fail "the units' stretches"
grep -q '^line,"F2, thrust",' c.csv || fail "a name with a comma not quoted: $(cat c.csv)"
tail -n +2 c.csv | cut -d, -f3 | sort -c -n 2>/dev/null || true
[ "$(tail -n +2 c.csv | mawk -F, '{ print ($2 ~ /^"/) ? $4 : $3 }' | sort -n | tr '\n' ' ')" = \
  "$(tail -n +2 c.csv | mawk -F, '{ print ($2 ~ /^"/) ? $4 : $3 }' | tr '\n' ' ')" ] || fail "not ordered by from"
tail -n +2 c.csv | mawk -F, '$NF != "" && $2 !~ /^"/ {
  z = 200 + 0.02 * ($5 - 500000) - 0.03 * ($6 - 3000000); d = $7 - z
  if (d > 0.006 || d < -0.006) print "elevation off the plane:", $0 }' >offplane
[ -s offplane ] && fail "$(cat offplane)"
$program --section-line "$line" --map-lines faults.gpkg --label-field name --crossings gpkg.csv \
  stations.csv >/dev/null 2>&1 || fail "the GeoPackage: exit $?"
[ "$(grep '^line' c.csv | cut -d, -f1-5)" = "$(grep '^line' gpkg.csv | cut -d, -f1-5)" ] ||
  fail "the GeoPackage's crossings differ from the GeoJSON's"
grep -q ',,*$' gpkg.csv && [ "$(tail -n 1 gpkg.csv | mawk -F, '{ print $NF }')" = "" ] ||
  fail "crossings without a DEM have an elevation: $(tail -n 1 gpkg.csv)"
$program --section-line "$line" --crs EPSG:32650 --map-lines faults_degrees.geojson \
  --crossings degrees.csv stations.csv >/dev/null 2>errors || fail "the layer in degrees: exit $?: $(cat errors)"
$python "$reference" crossings "$line" line faults.geojson - degrees.csv ||
  fail "the layer in degrees, transformed, does not cross where ogr2ogr's does"
# The same faults as KML, which is always in longitude and latitude.
ogr2ogr -f KML faults.kml faults_degrees.geojson || fail "ogr2ogr cannot make the KML"
$program --section-line "$line" --crs EPSG:32650 --map-lines faults.kml --label-field name \
  --crossings kml.csv stations.csv >/dev/null 2>errors || fail "the KML: exit $?: $(cat errors)"
$python "$reference" crossings "$line" line faults.geojson name kml.csv || fail "the KML's crossings"

# The sheet: its ground, crossings and units read back from the SVG and the
# DXF against the profile and the crossings tables, at an exaggeration; a
# station with a blank elevation stands at the DEM's, one in the DEM's hole
# is left out; without a DEM, the marks stand on the section line.
cat >blank.csv <<'CSV'
station,easting,northing,elevation,dip_direction,dip
S1,500500,3000400,,90,30
S2,500800,3000600,240,270,40
in the hole,500350,3000375,,90,30
CSV
$program --section-line "$line" --dem plane.tif --map-lines faults.geojson --label-field name \
  --map-units units.shp --unit-field unit --exaggeration 5 --profile dp.csv --crossings dc.csv \
  --svg d.svg --dxf d.dxf -o d.csv blank.csv 2>errors || fail "the sheet: exit $?: $(cat errors)"
$python "$drawing_check" d.svg d.dxf dp.csv dc.csv || fail "the sheet with a DEM"
grep -q "^line 4: left out of the drawing: it has no elevation, nor has the DEM at its place" errors ||
  fail "the station in the hole not left out: $(cat errors)"
# Each tick's midpoint in FILE at its elevation times the exaggeration X
# (metres), for the ELEVATIONS given.
ticks_at() {
  $python - "$@" <<'PY'
import sys, ezdxf
ticks = ezdxf.readfile(sys.argv[1]).modelspace().query('LINE[layer=="STATIONS"]')
drawn = sorted((l.dxf.start.y + l.dxf.end.y) / 2 / float(sys.argv[2]) for l in ticks)
expected = sorted(float(e) for e in sys.argv[3:])
sys.exit(0 if len(drawn) == len(expected) and all(abs(d - e) < 0.01 for d, e in zip(drawn, expected)) else 1)
PY
}
ticks_at d.dxf 5 "$(sed -n 2p d.csv | cut -d, -f7)" 240 || fail "the stations' ticks not at their elevations"
# Without an elevation column, every station at the DEM's.
cut -d, -f1-3,5- blank.csv >noelevation.csv
$program --section-line "$line" --dem plane.tif --dxf e.dxf -o e.csv noelevation.csv 2>errors ||
  fail "no elevation column: exit $?: $(cat errors)"
ticks_at e.dxf 1 "$(sed -n 2p e.csv | cut -d, -f6)" "$(sed -n 3p e.csv | cut -d, -f6)" ||
  fail "without an elevation column, the ticks not at the DEM's elevations: $(cat e.csv)"
ogrinfo -ro -al d.dxf >ogr.txt 2>&1 || fail "ogrinfo cannot read the DXF: $(head -n 3 ogr.txt)"
! grep -E "^(ERROR|Warning)" ogr.txt || fail "ogrinfo complains of the DXF"
# MAP_UNITS: 3 names, and 4 bands, each an outline and a hatch.
for layer in GROUND:2 MAP_LINES:6 MAP_UNITS:11; do
  count=$(grep -c "Layer (String) = ${layer%:*}\$" ogr.txt)
  [ "$count" -eq "${layer#*:}" ] || fail "ogrinfo reads $count features on ${layer%:*}, not ${layer#*:}"
done
# GDAL reads each hatch as a polygon filled in its unit's colour, the colour
# its outline is drawn in.
mawk '/^OGRFeature/ { layer = ""; kind = ""; style = "" }
  /Layer \(String\) = / { layer = $NF }
  /SubClasses \(String\) = / { kind = $NF }
  /^  Style = / { style = $3; sub(/^(BRUSH\(fc|PEN\(c):/, "", style); sub(/[,)].*/, "", style) }
  /^  (POLYGON|LINESTRING)/ && layer == "MAP_UNITS" { print (kind ~ /Hatch$/ ? "fill" : "outline"), $1, style }' \
  ogr.txt >units.txt
[ "$(grep -c '^fill POLYGON #' units.txt)" -eq 4 ] || fail "ogrinfo reads no 4 filled polygons: $(cat units.txt)"
[ "$(grep '^fill' units.txt | cut -d' ' -f3)" = "$(grep '^outline' units.txt | cut -d' ' -f3)" ] ||
  fail "the hatches not in their outlines' colours: $(cat units.txt)"
# The same run writes the same bytes.
$program --section-line "$line" --dem plane.tif --map-lines faults.geojson --label-field name \
  --map-units units.shp --unit-field unit --exaggeration 5 --dxf again.dxf -o again.csv blank.csv 2>/dev/null
cmp -s d.dxf again.dxf || fail "two runs wrote different DXF files"
echo "distance,easting,northing,elevation" >none.csv
$program --section-line "$line" --map-lines faults.geojson --label-field name --map-units units.shp \
  --unit-field unit --crossings nc.csv --svg n.svg --dxf n.dxf stations.csv >/dev/null 2>errors ||
  fail "the sheet without a DEM: exit $?: $(cat errors)"
$python "$drawing_check" n.svg n.dxf none.csv nc.csv || fail "the sheet without a DEM"

# Refusals: exit 2, one line naming the file or option, and nothing written.
printf '{"type": "FeatureCollection", "crs": {"type": "name", "properties": {"name": "EPSG:32650"}}, "features": []}\n' >empty.geojson
refused() {
  expected=$1
  shift
  rm -f o.csv rp.csv rc.csv
  $program --section-line "$line" "$@" --profile rp.csv --crossings rc.csv -o o.csv \
    stations.csv 2>errors
  status=$?
  [ "$status" -eq 2 ] || fail "$*: exit $status"
  # The line that names the table's encoding, then the refusal alone.
  [ "$(grep -vc '^quillomar-table: read as ' errors)" -eq 1 ] ||
    fail "$*: not one line: $(cat errors)"
  grep -qF -- "$expected" errors || fail "$*: the message does not say '$expected': $(cat errors)"
  for file in o.csv rp.csv rc.csv; do [ ! -e "$file" ] || fail "$*: $file written"; done
}
refused "missing.tif: missing.tif: No such file" --dem missing.tif --map-lines faults.geojson
refused "faults.geojson: \`faults.geojson' not recognized" --dem faults.geojson --map-lines faults.geojson
refused "plane.tif: \`plane.tif' not recognized" --dem plane.tif --map-lines plane.tif
refused "units.shp: has no line features" --dem plane.tif --map-lines units.shp
refused "faults.gpkg: has no polygon features" --dem plane.tif --map-units faults.gpkg --unit-field name
refused "empty.geojson: has no line features" --dem plane.tif --map-lines empty.geojson
refused "units.shp: no field lithology" --dem plane.tif --map-units units.shp --unit-field lithology
refused "geo.tif: does not reach the section line" --dem geo.tif --crs EPSG:32650 --map-lines faults.geojson
refused "geo.tif: in a geographic coordinate system; give the table's projected one with --crs" \
  --dem geo.tif --map-lines faults.geojson
refused "faults_degrees.geojson: in a geographic coordinate system; give the table's projected one with --crs" \
  --dem plane.tif --map-lines faults_degrees.geojson
refused "--crs EPSG:4326: not a projected coordinate system" --crs EPSG:4326 --dem plane.tif --map-lines faults.geojson
refused "--crs no-such-system:" --crs no-such-system --dem plane.tif --map-lines faults.geojson
refused "plane.tif: the section line of 1312.29 m would take more than 10000000 samples; give a larger --step" \
  --dem plane.tif --step 0.0001 --map-lines faults.geojson
refused "--map-units needs --unit-field" --dem plane.tif --map-units units.shp
refused "--step: \"0\" is not a number of metres, more than 0" --dem plane.tif --step 0 --map-lines faults.geojson
sed 's/500200, 3000000], \[500300, 3000600/600000, 3100000], [600100, 3100600/;
     s/500600, 3000900], \[500700, 3000300], \[500900, 3000800/600000, 3100000], [600100, 3100600], [600200, 3100800/;
     s/501300, 3000000], \[501400, 3000900/601300, 3100000], [601400, 3100900/;
     s/499000, 3000000], \[499100, 3000900/599000, 3100000], [599100, 3100900/' faults.geojson >away.geojson
refused "away.geojson: does not reach the section line" --dem plane.tif --map-lines away.geojson
rm -f rp.csv
$program --section-line "$line" --profile rp.csv stations.csv >/dev/null 2>errors
[ $? -eq 2 ] && grep -q -- "--profile needs --dem" errors && [ ! -e rp.csv ] || fail "--profile alone: $(cat errors)"

# A file that cannot be written: none of the others is either.
$program --section-line "$line" --dem plane.tif --profile pp.csv --map-lines faults.geojson \
  --crossings no/such/folder.csv -o oo.csv stations.csv >/dev/null 2>errors
status=$?
[ "$status" -eq 2 ] && grep -q "cannot write no/such/folder.csv" errors || fail "an unwritable file: exit $status: $(cat errors)"
[ ! -e pp.csv ] && [ ! -e oo.csv ] || fail "an unwritable file, yet the others written"

# The program without its GDAL module where it looks for it: the table
# alone runs, and a ground option is refused with the module's, GDAL's and,
# on Linux, the module's package's name.
mkdir alone
cp "$binary" alone/
alone="${program%"$binary"}alone/$(basename "$binary")"
$alone --section-line "$line" stations.csv >/dev/null 2>&1 || fail "without the module, the table alone: exit $?"
# The Windows packages always bring the module: no package to name.
$alone --section-line "$line" --dem plane.tif stations.csv >/dev/null 2>errors
[ $? -eq 2 ] && grep -q "need GDAL, through quillomar-table-geodata\.\(so, which the package quillomar-table-geodata installs\|dll\): " errors ||
  fail "without the module: $(cat errors)"

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "all passed"
