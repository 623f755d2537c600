#!/bin/sh
# Times the start of quillomar, from its exec to the end of its first paint,
# and measures its peak memory until then, against a bare Qt window showing a
# Chinese caption, on a virtual X server; prints the medians and their ratios,
# and where the differences lie: in which phase of the start, and in which
# part of the memory resident at the end of the paint.
#
#   sh bench/startup/run_startup_bench.sh [BUILD_FOLDER]
#
# BUILD_FOLDER is where the project was built, build/dev of this source tree
# unless given.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
test_name=startup_bench  # the name that fail and skip say
. "$here/../../tests/support/fail_and_skip.sh"
. "$here/../../tests/support/virtual_display.sh"
build=${1:-$here/../../build/dev}
program=$build/app/quillomar
reference=$build/bench/startup/startup_reference
probe=$build/bench/startup/libstartup_probe.so
warm_ups=2
runs=15  # odd, so that each median is one of the runs
time_target=1.05
memory_target=1.1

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

# The median of field NAME (NAME=VALUE) over the lines of FILE, which are odd
# in number.
median() {
  awk -v name="$2" '{ for (i = 1; i <= NF; i++) if (index($i, name "=") == 1) print substr($i, length(name) + 2) }' "$1" |
    sort -n | awk '{ v[NR] = $1 } END { print v[(NR + 1) / 2] }'
}

# NAME=PROGRAM_MEDIAN,BARE_MEDIAN for each field NAME given, for awk.
medians() {
  for name in "$@"; do
    printf ' %s=%s,%s' "$name" "$(median "$work/program.runs" "$name")" \
      "$(median "$work/reference.runs" "$name")"
  done
}

phases="app_ms paint_ms total_ms"
parts="heap window_buffer fonts program qt qt_plugins libraries other"
# shellcheck disable=SC2086 # the names are single words
awk -v runs="$runs" -v tt="$time_target" -v mt="$memory_target" \
    -v figures="$(medians $phases peak_kib $parts)" -v parts="$parts" '
  function verdict(ratio, target) { return ratio <= target ? "met" : "MISSED" }
  # A row of a breakdown: the two figures and their difference as a share of
  # the whole of the bare window, so that the rows add up to the whole ratio less 1.
  function row(label, p, b, whole, scale) {
    printf "  %-34s %9.1f %9.1f %+9.3fx\n", label, p / scale, b / scale, (p - b) / whole
  }
  BEGIN {
    n = split(figures, pairs, " ")
    for (i = 1; i <= n; i++) {
      split(pairs[i], nameValues, "=")
      split(nameValues[2], values, ",")
      program[nameValues[1]] = values[1]
      bare[nameValues[1]] = values[2]
    }
    pt = program["total_ms"]; bt = bare["total_ms"]
    pm = program["peak_kib"]; bm = bare["peak_kib"]
    printf "Medians of %d warm starts, exec to the end of the first paint:\n", runs
    printf "  %-12s %12s %18s\n", "", "time (ms)", "peak memory (MiB)"
    printf "  %-12s %12.1f %18.1f\n", "quillomar", pt, pm / 1024
    printf "  %-12s %12.1f %18.1f\n", "bare window", bt, bm / 1024
    printf "  %-12s %11.2fx %17.2fx\n", "ratio", pt / bt, pm / bm
    printf "  %-12s %11.2fx %17.2fx\n", "target", tt, mt
    printf "  %-12s %12s %18s\n", "", verdict(pt / bt, tt), verdict(pm / bm, mt)

    printf "\nThe time by phase (ms), each difference against the whole of the bare window:\n"
    printf "  %-34s %9s %9s %10s\n", "", "quillomar", "bare", "difference"
    row("exec to the connection to X", program["app_ms"], bare["app_ms"], bt, 1)
    row("then to the start of the paint", program["paint_ms"] - program["app_ms"],
        bare["paint_ms"] - bare["app_ms"], bt, 1)
    row("the paint, to its end", pt - program["paint_ms"], bt - bare["paint_ms"], bt, 1)

    n = split(parts, names, " ")
    for (i = 1; i <= n; i++) { residentProgram += program[names[i]]; residentBare += bare[names[i]] }
    printf "\nResident at the end of the paint, by part (MiB), each difference against the\n"
    printf "whole of the bare window; %.2fx in all:\n", residentProgram / residentBare
    printf "  %-34s %9s %9s %10s\n", "", "quillomar", "bare", "difference"
    label["heap"] = "heap: objects, decoded pictures"
    label["window_buffer"] = "window pixels shared with X"
    label["fonts"] = "font files read"
    label["program"] = "the executable"
    label["qt"] = "Qt libraries"
    label["qt_plugins"] = "Qt plugins"
    label["libraries"] = "other libraries"
    label["other"] = "stack, locale, caches, other files"
    for (i = 1; i <= n; i++) {
      row(label[names[i]], program[names[i]], bare[names[i]], residentBare, 1024)
    }
  }'
