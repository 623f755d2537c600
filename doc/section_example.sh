#!/bin/sh
# The README's worked example of a section with its ground and its map, made
# again from nothing: the six stations, a DEM of a smooth hill through their
# elevations, two faults and three units, and the sheet drawn from them.
#
#   sh doc/section_example.sh QUILLOMAR-TABLE SHEET.svg
set -eu

case $1 in
  */*) program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") ;;
  *) program=$(command -v "$1") ;;
esac
sheet=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cat >six.csv <<'CSV'
station,easting,northing,elevation,dip direction,dip
S1,500120,3000300,212,120,35
S2,500610,3000180,236,300,42
S3,501050,3000720,251,95,28
S4,501480,3000420,244,185,60
S5,501900,3000950,228,280,15
S6,502350,3000640,205,135,50
CSV

# The hill, z = a quadratic in kilometres east and north of 500000,
# 3000000 that passes through the six stations, on 25 m cells.
mawk 'BEGIN {
  print "ncols 112"; print "nrows 52"; print "xllcorner 499900"; print "yllcorner 2999850"
  print "cellsize 25"
  for (r = 0; r < 52; r++) {
    line = ""
    for (c = 0; c < 112; c++) {
      u = (499900 + 25 * c + 12.5 - 500000) / 1000; v = (3001150 - 25 * r - 12.5 - 3000000) / 1000
      z = 201.7784 + 84.5766 * u - 29.5455 * v - 15.7881 * u * u + 140.9563 * v * v - 97.8525 * u * v
      line = line (c ? " " : "") sprintf("%.2f", z)
    }
    print line
  }
}' >dem.asc
gdal_translate -q -a_srs EPSG:32650 dem.asc dem.tif

crs='"crs": {"type": "name", "properties": {"name": "urn:ogc:def:crs:EPSG::32650"}}'
cat >faults.geojson <<JSON
{"type": "FeatureCollection", $crs, "features": [
  {"type": "Feature", "properties": {"name": "F1"},
   "geometry": {"type": "LineString", "coordinates": [[500950, 2999850], [500800, 3001150]]}},
  {"type": "Feature", "properties": {"name": "F2 thrust"},
   "geometry": {"type": "LineString", "coordinates": [[501650, 2999850], [502000, 3001150]]}}]}
JSON
cat >geology.geojson <<JSON
{"type": "FeatureCollection", $crs, "features": [
  {"type": "Feature", "properties": {"unit": "Sandstone"}, "geometry": {"type": "Polygon", "coordinates": [[
    [499900, 2999850], [500950, 2999850], [500800, 3001150], [499900, 3001150], [499900, 2999850]]]}},
  {"type": "Feature", "properties": {"unit": "Shale"}, "geometry": {"type": "Polygon", "coordinates": [[
    [500950, 2999850], [501650, 2999850], [502000, 3001150], [500800, 3001150], [500950, 2999850]]]}},
  {"type": "Feature", "properties": {"unit": "Limestone"}, "geometry": {"type": "Polygon", "coordinates": [[
    [501650, 2999850], [502700, 2999850], [502700, 3001150], [502000, 3001150], [501650, 2999850]]]}}]}
JSON
ogr2ogr -f GPKG faults.gpkg faults.geojson
ogr2ogr -f "ESRI Shapefile" geology.shp geology.geojson

"$program" --section-line 500000,3000000,502500,3001000 --crs EPSG:32650 --band 250 \
  --exaggeration 5 --dem dem.tif --profile ground.csv \
  --map-lines faults.gpkg --label-field name --map-units geology.shp --unit-field unit \
  --crossings crossings.csv --svg section.svg --dxf section.dxf -o section.csv six.csv
cp section.svg "$sheet"
