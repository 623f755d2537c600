#!/bin/sh
# Time and peak memory of quillomar-table's ground and map options on a
# 100 km section: a 30 m DEM of 3 400 x 1 000 cells (about 3 300 samples
# along the line, which passes a few of the raster's 256-cell blocks), a
# layer of 10 000 faults, and both; beside the same table on the same line
# without them, measured in the same run.
#
#   sh bench/table/run_ground_bench.sh build/dev/table/cli/quillomar-table
set -eu

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
calc() { mawk "BEGIN { printf \"%.9g\", $1 }"; }

# A DEM of one elevation, tiled and compressed as GeoTIFFs from a survey
# are, 102 km by 30 km; a plane's values would not change the reading.
gdal_create -q -of GTiff -outsize 3400 1000 -bands 1 -ot Float32 -burn 250 -a_nodata -9999 \
  -a_srs EPSG:32650 -a_ullr 499000 3030000 601000 3000000 \
  -co TILED=YES -co BLOCKXSIZE=256 -co BLOCKYSIZE=256 -co COMPRESS=DEFLATE "$work/dem.tif"
# A DEM of two by two cells at the line's left end: what GDAL itself takes
# to start, open a raster and transform, beside which the long line's
# samples are measured.
gdal_create -q -of GTiff -outsize 2 2 -bands 1 -ot Float32 -burn 250 -a_srs EPSG:32650 \
  -a_ullr 499970 3014030 500030 3013970 "$work/tiny.tif"
# 10 000 faults of 1 to 3 km scattered over the DEM, each of five vertices.
mawk 'BEGIN {
  srand(31)
  print "{\"type\": \"FeatureCollection\", \"crs\": {\"type\": \"name\", \"properties\": {\"name\": \"EPSG:32650\"}}, \"features\": ["
  for (i = 1; i <= 10000; i++) {
    e = 500000 + rand() * 100000; n = 3000000 + rand() * 30000; a = rand() * 6.2832; l = 250 + rand() * 500
    printf "%s{\"type\": \"Feature\", \"properties\": {\"name\": \"F%d\"}, \"geometry\": {\"type\": \"LineString\", \"coordinates\": [", (i > 1 ? ",\n" : ""), i
    for (v = 0; v < 5; v++) printf "%s[%.1f, %.1f]", (v ? ", " : ""), e + v * l * sin(a) + rand() * 50, n + v * l * cos(a) + rand() * 50
    printf "]}}"
  }
  print "]}"
}' >"$work/faults.geojson"
ogr2ogr -f GPKG "$work/faults.gpkg" "$work/faults.geojson"
mawk 'BEGIN {
  srand(37); print "station,easting,northing,elevation,dip_direction,dip"
  for (i = 1; i <= 100; i++)
    printf "S%d,%.1f,%.1f,%.1f,%.1f,%.1f\n", i, 500000 + rand() * 100000, 3014000 + rand() * 2000,
      200 + rand() * 100, rand() * 360, rand() * 89.9
}' >"$work/stations.csv"
line=500000,3014000,600000,3016000

# Runs the program on the stations with the options given, three times;
# prints the best time in seconds and, from one more run, the peak resident
# memory in KiB. The table alone does not load GDAL's module.
measure() {
  best=""
  for round in 1 2 3; do
    start=$(date +%s%N)
    "$program" --section-line "$line" "$@" -o "$work/out.csv" "$work/stations.csv" 2>"$work/errors"
    seconds=$(calc "($(date +%s%N) - $start) / 1e9")
    if [ -z "$best" ] || [ "$(calc "$seconds < $best")" = 1 ]; then best=$seconds; fi
  done
  /usr/bin/time -f "%M" -o "$work/memory" "$program" --section-line "$line" "$@" \
    -o "$work/out.csv" "$work/stations.csv" 2>"$work/errors"
  echo "$best $(cat "$work/memory")"
}

read -r alone alone_kib <<EOF2
$(measure)
EOF2
read -r tiny tiny_kib <<EOF2
$(measure --dem "$work/tiny.tif" --profile "$work/profile.csv")
EOF2
printf '%-34s %9s %10s %12s %14s %12s\n' case seconds "peak KiB" "x the table" "KiB beyond it" \
  "beyond GDAL"
printf '%-34s %9.3f %10d\n' "the table alone (100 stations)" "$alone" "$alone_kib"
printf '%-34s %9.3f %10d %11.2fx %14d\n' "GDAL started: a 2 x 2 DEM" "$tiny" "$tiny_kib" \
  "$(calc "$tiny / $alone")" "$((tiny_kib - alone_kib))"
for case in dem lines both; do
  case $case in
    dem) set -- --dem "$work/dem.tif" --profile "$work/profile.csv"; name="the DEM's profile" ;;
    lines) set -- --map-lines "$work/faults.gpkg" --crossings "$work/crossings.csv"; name="10 000 faults' crossings" ;;
    both) set -- --dem "$work/dem.tif" --profile "$work/profile.csv" --map-lines "$work/faults.gpkg" \
      --crossings "$work/crossings.csv"; name="both" ;;
  esac
  read -r seconds kib <<EOF2
$(measure "$@")
EOF2
  printf '%-34s %9.3f %10d %11.2fx %14d %12d\n' "$name" "$seconds" "$kib" \
    "$(calc "$seconds / $alone")" "$((kib - alone_kib))" "$((kib - tiny_kib))"
done
echo
echo "samples: $(($(wc -l <"$work/profile.csv") - 1)); crossings: $(($(wc -l <"$work/crossings.csv") - 1));" \
  "the whole raster in memory would be $((3400 * 1000 * 4 / 1024)) KiB"
