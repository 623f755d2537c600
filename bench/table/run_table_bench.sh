#!/bin/sh
# Rows per second and peak memory of quillomar-table on generated tables of
# 10 000 and 1 000 000 rows, beside the floor (the same lines copied with
# fixed appended fields, table_floor), mawk computing the same formula with
# printf "%.2f" and Debian's python3 with its csv and math modules, on the
# same file in the same run; then where the program's time goes on the
# larger table (table_breakdown). Both helpers are built beside the program,
# in bench/table of the same build. Then the same readings in the field
# books' notations, against the plain table.
#
#   sh bench/table/run_table_bench.sh build/dev/table/cli/quillomar-table
set -eu

program=$1
helpers=$(dirname "$program")/../../bench/table
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A table of $1 stations with random dip directions and dips, in the file $2.
generate() {
  mawk -v rows="$1" 'BEGIN {
    srand(17); print "station,dip_direction,dip"
    for (i = 1; i <= rows; i++) printf "S%d,%.1f,%.1f\n", i, rand() * 360, rand() * 89.9
  }' >"$2"
}

cat >"$work/reference.awk" <<'AWK'
BEGIN { FS = ","; pi = 3.1415927410125732 }
NR == 1 { print $0 ",apparent_dip,symbol,error"; next }
{
  d = $2 - azimuth; if (d < 0) d = -d; if (d > 180) d = 360 - d
  c = cos(d * pi / 180); if (c < 0) c = -c
  t = sin($3 * pi / 180) / cos($3 * pi / 180)
  a = atan2(t * c, 1) * 180 / pi
  printf "%s,%.2f,%s,\n", $0, a, a < 0.005 ? "-" : d < 90 ? "\\" : "/"
}
AWK

cat >"$work/reference.py" <<'PY'
import csv, math, sys
pi = 3.1415927410125732
azimuth = float(sys.argv[1])
reader = csv.reader(sys.stdin)
writer = csv.writer(sys.stdout, lineterminator="\n")
writer.writerow(next(reader) + ["apparent_dip", "symbol", "error"])
for row in reader:
    d = abs(float(row[1]) - azimuth)
    if d > 180:
        d = 360 - d
    c = abs(math.cos(d * pi / 180))
    a = math.atan(math.tan(float(row[2]) * pi / 180) * c) * 180 / pi
    symbol = "-" if a < 0.005 else "\\" if d < 90 else "/"
    writer.writerow(row + ["%.2f" % a, symbol, ""])
PY

calc() { mawk "BEGIN { printf \"%.9g\", $1 }"; }

# Runs a command on table $1, $2 times in a row, three times over; prints the
# best time of one run in seconds (wall clock, so that a small table's runs
# count their start too) and, from one more run, the peak resident memory in
# KiB.
measure() {
  table=$1
  repeat=$2
  shift 2
  best=""
  for round in 1 2 3; do
    start=$(date +%s%N)
    run=0
    while [ "$run" -lt "$repeat" ]; do
      "$@" <"$table" >"$work/out" 2>"$work/errors"
      run=$((run + 1))
    done
    seconds=$(calc "($(date +%s%N) - $start) / 1e9 / $repeat")
    if [ -z "$best" ] || [ "$(calc "$seconds < $best")" = 1 ]; then best=$seconds; fi
  done
  /usr/bin/time -f "%M" -o "$work/memory" "$@" <"$table" >"$work/out" 2>"$work/errors"
  echo "$best $(cat "$work/memory")"
}

printf '%9s  %-16s %12s %10s %14s\n' rows program rows/s "peak KiB" "table's speed"
for rows in 10000 1000000; do
  generate "$rows" "$work/table.csv"
  repeat=$((1000000 / rows))
  read -r ours ours_kib <<EOF2
$(measure "$work/table.csv" "$repeat" "$program" --section-azimuth 30)
EOF2
  ours_rate=$(calc "$rows / $ours")
  printf '%9d  %-16s %12.0f %10d\n' "$rows" quillomar-table "$ours_rate" "$ours_kib"
  for reference in floor mawk python3; do
    case $reference in
      floor) set -- "$helpers/table_floor" ;;
      mawk) set -- mawk -v azimuth=30 -f "$work/reference.awk" ;;
      *) set -- /usr/bin/python3 "$work/reference.py" 30 ;;
    esac
    read -r theirs theirs_kib <<EOF2
$(measure "$work/table.csv" "$repeat" "$@")
EOF2
    rate=$(calc "$rows / $theirs")
    printf '%9d  %-16s %12.0f %10d %13.2fx\n' "$rows" "$reference" "$rate" "$theirs_kib" \
      "$(calc "$ours_rate / $rate")"
  done
done
echo
"$helpers/table_breakdown" "$work/table.csv"

# The same 1 000 000 readings in the field books' notations: an attitude
# column, and a strike as a quadrant bearing with the dip's quadrant (the
# one of the eight nearest the dip direction), each against the plain
# table's run, which they may cost at most a fifth more than.
mawk -F, 'NR == 1 { print "station,产状"; next } { printf "%s,%s∠%s\n", $1, $2, $3 }' \
  "$work/table.csv" >"$work/attitude.csv"
mawk -F, 'BEGIN { split("N NE E SE S SW W NW", quadrant, " ") }
NR == 1 { print "station,strike,dip"; next }
{
  s = $2 - 90; if (s < 0) s += 360
  if (s <= 90) b = sprintf("N%.1fE", s); else if (s <= 180) b = sprintf("S%.1fE", 180 - s)
  else if (s <= 270) b = sprintf("S%.1fW", s - 180); else b = sprintf("N%.1fW", 360 - s)
  printf "%s,%s,%s%s\n", $1, b, $3, quadrant[int(($2 + 22.5) / 45) % 8 + 1]
}' "$work/table.csv" >"$work/quadrant.csv"
read -r plain_run plain_run_kib <<EOF2
$(measure "$work/table.csv" 1 "$program" --section-azimuth 30)
EOF2
echo
printf '%9s  %-24s %12s %10s %14s\n' rows notation rows/s "peak KiB" "plain's time"
printf '%9d  %-24s %12.0f %10d\n' 1000000 "plain numbers" "$(calc "1000000 / $plain_run")" \
  "$plain_run_kib"
for notation in attitude quadrant; do
  read -r noted noted_kib <<EOF2
$(measure "$work/$notation.csv" 1 "$program" --section-azimuth 30)
EOF2
  case $notation in
    attitude) name="attitude column" ;;
    *) name="bearing and dip quadrant" ;;
  esac
  printf '%9d  %-24s %12.0f %10d %13.2fx\n' 1000000 "$name" "$(calc "1000000 / $noted")" \
    "$noted_kib" "$(calc "$noted / $plain_run")"
done

# With a section line: 1 000 000 stations with coordinates, their distance
# and offset computed beside the apparent dip, against mawk computing the
# same, on a line whose ends take in every station; then the drawing of
# 10 000 of them as SVG, and of all of them as SVG and DXF, against the
# same runs without it.
mawk 'BEGIN {
  srand(23); print "station,easting,northing,dip_direction,dip"
  for (i = 1; i <= 1000000; i++)
    printf "S%d,%.2f,%.2f,%.1f,%.1f\n", i, 500000 + rand() * 5000, 3000000 + rand() * 3000,
      rand() * 360, rand() * 89.9
}' >"$work/section.csv"
head -n 10001 "$work/section.csv" >"$work/section_10k.csv"
line=499000,2999000,506000,3004000
cat >"$work/section.awk" <<'AWK'
BEGIN {
  FS = ","; pi = 3.1415927410125732
  split(line, end, ","); de = end[3] - end[1]; dn = end[4] - end[2]
  length_ = sqrt(de * de + dn * dn); ue = de / length_; un = dn / length_
  azimuth = atan2(de, dn) * 45 / atan2(1, 1); if (azimuth < 0) azimuth += 360
}
NR == 1 { print $0 ",distance,offset,apparent_dip,symbol,error"; next }
{
  e = $2 - end[1]; n = $3 - end[2]
  d = $4 - azimuth; if (d < 0) d = -d; if (d > 180) d = 360 - d
  c = cos(d * pi / 180); if (c < 0) c = -c
  t = sin($5 * pi / 180) / cos($5 * pi / 180)
  a = atan2(t * c, 1) * 180 / pi
  printf "%s,%.2f,%.2f,%.2f,%s,\n", $0, e * ue + n * un, e * un - n * ue, a,
    a < 0.005 ? "-" : d < 90 ? "\\" : "/"
}
AWK
echo
printf '%9s  %-24s %12s %10s %14s\n' rows program rows/s "peak KiB" "table's speed"
read -r ours ours_kib <<EOF2
$(measure "$work/section.csv" 1 "$program" --section-line "$line")
EOF2
read -r theirs theirs_kib <<EOF2
$(measure "$work/section.csv" 1 mawk -v line="$line" -f "$work/section.awk")
EOF2
printf '%9d  %-24s %12.0f %10d\n' 1000000 "quillomar-table --section" "$(calc "1000000 / $ours")" \
  "$ours_kib"
printf '%9d  %-24s %12.0f %10d %13.2fx\n' 1000000 mawk "$(calc "1000000 / $theirs")" \
  "$theirs_kib" "$(calc "$theirs / $ours")"
read -r plain plain_kib <<EOF2
$(measure "$work/section_10k.csv" 1 "$program" --section-line "$line")
EOF2
read -r drawn drawn_kib <<EOF2
$(measure "$work/section_10k.csv" 1 "$program" --section-line "$line" --svg "$work/s.svg")
EOF2
printf '%9d  %-24s %10.3f s %8d KiB, %.2fx the run without it\n' 10000 "with --svg" "$drawn" \
  "$drawn_kib" "$(calc "$drawn / $plain")"
read -r both both_kib <<EOF2
$(measure "$work/section.csv" 1 "$program" --section-line "$line" --svg "$work/s.svg" --dxf "$work/s.dxf")
EOF2
printf '%9d  %-24s %10.3f s %8d KiB, %.2fx the run without it, %.1fx its memory\n' 1000000 \
  "with --svg --dxf" "$both" "$both_kib" "$(calc "$both / $ours")" "$(calc "$both_kib / $ours_kib")"

# A file that is no table, one line of 100 MB: refused at the longest record,
# against wc counting its lines, which must read all of it.
head -c 100000000 /dev/zero | tr '\0' x >"$work/one_line.csv"
read -r refused refused_kib <<EOF2
$(measure "$work/one_line.csv" 1 sh -c '"$0" --section-azimuth 30 || [ $? -eq 2 ]' "$program")
EOF2
read -r counted counted_kib <<EOF2
$(measure "$work/one_line.csv" 1 wc -l)
EOF2
echo
printf '%-28s %10.3f s %8d KiB\n' "a 100 MB line, refused" "$refused" "$refused_kib"
printf '%-28s %10.3f s %8d KiB, %.1fx the refusal'"'"'s time\n' "wc -l on it" "$counted" \
  "$counted_kib" "$(calc "$counted / $refused")"
