#!/bin/sh
# The Windows build's ground and map against the Linux build's, on the same
# table, DEMs and layers: the same bytes in the table, the profile, the
# crossings, the SVG sheet and the DXF, and the same notes. A hill made here
# by GDAL's own tools as a GeoTIFF and as an ESRI ASCII grid, faults as a
# GeoPackage and as KML in longitude and latitude, units as a Shapefile; an
# SRTM tile and the real DEM and cantons of Luxembourg, in longitude and
# latitude, which only PROJ's transformations bring to the section. On
# those two DEMs each sample's place goes through PROJ's inverse
# projection, whose arctangents and the like MinGW's maths library rounds a
# bit differently from glibc's: their DXF, which writes the elevations in
# full, holds its numbers to a hundred billionth of themselves, where the
# other files, in centimetres, are the same bytes.
#
#   sh ground_same_bytes_test.sh EXAMPLES LINUX-PROGRAM PROGRAM...
#
# PROGRAM... runs the Windows program through Wine's runner.
set -u

examples=$1
linux=$2
shift 2
windows=$*
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
cd "$work" || exit 1

cat >stations.csv <<'CSV'
station,easting,northing,elevation,dip_direction,dip
S1,500150,3000250,,120,35
S2,500600,3000500,236,300,42
S3,501050,3000700,251,95,28
CSV
# A hill on 25 m cells, z a quadratic in kilometres from its corner.
mawk 'BEGIN {
  print "ncols 60"; print "nrows 40"; print "xllcorner 499900"; print "yllcorner 2999900"
  print "cellsize 25"
  for (r = 0; r < 40; r++) {
    line = ""
    for (c = 0; c < 60; c++) {
      u = (25 * c + 12.5) / 1000; v = (1000 - 25 * r - 12.5) / 1000
      line = line (c ? " " : "") sprintf("%.3f", 200 + 60 * u - 25 * v - 30 * u * u + 80 * v * v - 45 * u * v)
    }
    print line
  }
}' >hill.asc
gdal_translate -q -a_srs EPSG:32650 hill.asc hill.tif || fail "gdal_translate cannot make the GeoTIFF"
crs='"crs": {"type": "name", "properties": {"name": "urn:ogc:def:crs:EPSG::32650"}}'
cat >faults.geojson <<JSON
{"type": "FeatureCollection", $crs, "features": [
  {"type": "Feature", "properties": {"name": "F1"},
   "geometry": {"type": "LineString", "coordinates": [[500300, 2999900], [500450, 3000900]]}},
  {"type": "Feature", "properties": {"name": "F2, thrust"},
   "geometry": {"type": "LineString", "coordinates": [[500900, 2999900], [500750, 3000900]]}}]}
JSON
cat >units.geojson <<JSON
{"type": "FeatureCollection", $crs, "features": [
  {"type": "Feature", "properties": {"unit": "Sandstone"}, "geometry": {"type": "Polygon", "coordinates": [[
    [499900, 2999900], [500300, 2999900], [500450, 3000900], [499900, 3000900], [499900, 2999900]]]}},
  {"type": "Feature", "properties": {"unit": "Shale"}, "geometry": {"type": "Polygon", "coordinates": [[
    [500300, 2999900], [501400, 2999900], [501400, 3000900], [500450, 3000900], [500300, 2999900]]]}}]}
JSON
ogr2ogr -f GPKG faults.gpkg faults.geojson || fail "ogr2ogr cannot make the GeoPackage"
ogr2ogr -f KML -t_srs EPSG:4326 faults.kml faults.geojson || fail "ogr2ogr cannot make the KML"
ogr2ogr -f "ESRI Shapefile" units.shp units.geojson || fail "ogr2ogr cannot make the Shapefile"
# An SRTM tile of 1201 x 1201 whole metres, a slope, in longitude and latitude.
mawk 'BEGIN {
  n = 1201; print "ncols " n; print "nrows " n; print "cellsize " 1 / 1200
  printf "xllcorner %.15f\nyllcorner %.15f\n", 117 - 0.5 / 1200, 27 - 0.5 / 1200
  for (r = 0; r < n; r++) { line = ""; for (c = 0; c < n; c++) line = line (c ? " " : "") int(300 + 0.2 * c - 0.1 * r); print line }
}' >tile.asc
gdal_translate -q -of SRTMHGT -ot Int16 -a_srs EPSG:4326 tile.asc N27E117.hgt ||
  fail "gdal_translate cannot make the SRTM tile"
printf 'station,easting,northing,elevation,dip_direction,dip\nS1,505000,3004000,,120,35\n' >srtm.csv
cp "$examples/elev.tif" "$examples"/lux.* .
printf 'station,easting,northing,elevation,dip_direction,dip\nS1,300000,5540000,,120,35\n' >lux.csv
luxline=$(printf '5.80 49.55\n6.45 50.05\n' | gdaltransform -s_srs EPSG:4326 -t_srs EPSG:32632 |
  mawk '{ printf "%s%.2f,%.2f", (NR > 1 ? "," : ""), $1, $2 }')

# Whether the DXF files FIRST and SECOND have the same lines but for
# numbers within a hundred billionth of each other.
same_but_last_digits() {
  mawk 'NR == FNR { first[FNR] = $0; lines = FNR; next }
    function number(text) { return text ~ /^ *-?[0-9]+(\.[0-9]*)?([eE][-+]?[0-9]+)?$/ }
    $0 != first[FNR] {
      if (!number($0) || !number(first[FNR])) exit 1
      difference = $0 - first[FNR]; size = first[FNR] < 0 ? -first[FNR] : first[FNR]
      if (difference > 1e-11 * size || -difference > 1e-11 * size) exit 1
    }
    END { exit FNR != lines }' "$1" "$2"
}

# same NAME DXF TABLE OPTIONS... runs both programs in folders of their own
# on TABLE with OPTIONS and every output file; their files and their notes
# must be the same bytes, but for the DXF's last digits where DXF is
# "last-digits".
same() {
  name=$1
  dxf=$2
  table=$3
  shift 3
  for side in linux windows; do
    mkdir "$name.$side"
    eval "program=\$$side"
    (cd "$name.$side" && $program "$@" --profile p.csv --crossings c.csv --svg s.svg --dxf d.dxf \
      -o t.csv "../$table" 2>errors)
    echo $? >"$name.$side/status"
    # Wine's standard error ends its lines with CR LF.
    tr -d '\r' <"$name.$side/errors" >"$name.$side/notes" && rm "$name.$side/errors"
  done
  [ "$(cat "$name.linux/status")" -eq 0 ] || fail "$name: Linux's exit $(cat "$name.linux/status")"
  for file in status notes t.csv p.csv c.csv s.svg d.dxf; do
    cmp -s "$name.linux/$file" "$name.windows/$file" && continue
    if [ "$file" = d.dxf ] && [ "$dxf" = last-digits ] &&
      same_but_last_digits "$name.linux/$file" "$name.windows/$file"; then
      continue
    fi
    fail "$name: $file differs"
  done
}

line=499950,3000050,501350,3000850
same hill bytes stations.csv --section-line "$line" --crs EPSG:32650 --dem ../hill.tif \
  --map-lines ../faults.gpkg --label-field name --map-units ../units.shp --unit-field unit \
  --exaggeration 5
same grid bytes stations.csv --section-line "$line" --crs EPSG:32650 --dem ../hill.asc --step 40 \
  --map-lines ../faults.kml --label-field name --map-units ../units.shp --unit-field unit
same srtm last-digits srtm.csv --section-line 500200,3000000,510000,3008000 --crs EPSG:32650 \
  --dem ../N27E117.hgt --map-units ../units.shp --unit-field unit
same luxembourg last-digits lux.csv --section-line "$luxline" --crs EPSG:32632 --dem ../elev.tif \
  --map-units ../lux.shp --unit-field NAME_2 --exaggeration 10

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "all passed"
