#!/bin/sh
# Times the start of quillomar, from its exec to the end of its first paint,
# and measures its peak memory until then, against a bare Qt window showing a
# Chinese caption, on a virtual X server; prints the medians and their ratios.
#
#   sh bench/startup/run_startup_bench.sh [BUILD_FOLDER]
#
# BUILD_FOLDER is where the project was built, build/dev of this source tree
# unless given.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
test_name=startup_bench
. "$here/../../tests/fail_and_skip.sh"
. "$here/../../tests/virtual_display.sh"
build=${1:-$here/../../build/dev}
program=$build/app/quillomar
reference=$build/bench/startup/startup_reference
probe=$build/bench/startup/libstartup_probe.so
warm_ups=2
runs=15  # odd, so that each median is one of the runs
time_target=1.2
memory_target=1.15

for file in "$program" "$reference" "$probe"; do
  [ -e "$file" ] || { echo "no $file: build the project first" >&2; exit 1; }
done

work=$(mktemp -d)
server=""
stop() {
  status=$?
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  wait
  rm -rf "$work"
  exit "$status"
}
trap stop EXIT
trap 'exit 1' HUP INT TERM

start_virtual_display "$work"
server=$display_server

# Starts one program with the probe, which quits it at the end of its first
# paint, and adds its figures to NAME.runs. The program is exec'd straight
# after the time is read, with nothing in between that would be timed too.
run() {
  name=$1
  binary=$2
  before=$(wc -l <"$work/$name.runs")
  if ! STARTUP_PROBE_EXEC_NS=$(date +%s%N) STARTUP_PROBE_REPORT="$work/$name.runs" \
      LD_PRELOAD="$probe" "$binary" 2>"$work/$name.log" ||
      [ "$(wc -l <"$work/$name.runs")" -ne $((before + 1)) ]; then
    cat "$work/$name.log" >&2
    echo "$name did not start and paint" >&2
    exit 1
  fi
}

# Runs each program COUNT times, the two in turn, so that what else the
# machine does weighs on both alike.
run_both() {
  : >"$work/program.runs"
  : >"$work/reference.runs"
  i=0
  while [ "$i" -lt "$1" ]; do
    run program "$program"
    run reference "$reference"
    i=$((i + 1))
  done
}

# The first start after fonts are installed is slow while fontconfig builds
# its cache; the warm-up runs take that, so that only warm starts are measured.
run_both "$warm_ups"
run_both "$runs"

# The median of column COLUMN of FILE, which holds an odd number of lines.
median() {
  cut -d " " -f "$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[(NR + 1) / 2] }'
}

awk -v runs="$runs" \
    -v pt="$(median "$work/program.runs" 1)" -v pm="$(median "$work/program.runs" 2)" \
    -v bt="$(median "$work/reference.runs" 1)" -v bm="$(median "$work/reference.runs" 2)" \
    -v tt="$time_target" -v mt="$memory_target" '
  function verdict(ratio, target) { return ratio <= target ? "met" : "MISSED" }
  BEGIN {
    printf "Medians of %d warm starts, exec to the end of the first paint:\n", runs
    printf "  %-12s %12s %18s\n", "", "time (ms)", "peak memory (MiB)"
    printf "  %-12s %12.1f %18.1f\n", "quillomar", pt, pm / 1024
    printf "  %-12s %12.1f %18.1f\n", "bare window", bt, bm / 1024
    printf "  %-12s %11.2fx %17.2fx\n", "ratio", pt / bt, pm / bm
    printf "  %-12s %11.2fx %17.2fx\n", "target", tt, mt
    printf "  %-12s %12s %18s\n", "", verdict(pt / bt, tt), verdict(pm / bm, mt)
  }'
