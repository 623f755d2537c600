#!/bin/sh
# Times the start of quillomar, from its exec to the end of its first paint,
# and measures its peak memory until then, against two floors on a virtual X
# server: a static Qt window showing what the program's window shows, its
# captions, boxes, lines and pictures, and a bare Qt window showing one
# Chinese caption. Prints the medians and the program's ratios to each, and
# where the differences from the static window lie: in which phase of the
# start, and in which part of the memory resident at the end of the paint.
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
static_window=$build/bench/startup/startup_static_window
bare_window=$build/bench/startup/startup_bare_window
probe=$build/bench/startup/libstartup_probe.so
warm_ups=2
runs=41  # odd, so that each median is one of the runs
# Against the static window, in time and in peak memory.
target=1.05

for file in "$program" "$static_window" "$bare_window" "$probe"; do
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

# Starts BINARY with the probe, which quits it at the end of its first paint,
# and adds its figures to NAME.runs. The binary is exec'd straight after the
# time is read, with nothing in between that would be timed too.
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

# Runs each of the three COUNT times, in turn, so that what else the machine
# does weighs on all alike; every other round in the reverse order, so that
# none always follows the same one.
run_all() {
  for name in program static_window bare_window; do : >"$work/$name.runs"; done
  i=0
  while [ "$i" -lt "$1" ]; do
    if [ $((i % 2)) -eq 0 ]; then
      run program "$program"
      run static_window "$static_window"
      run bare_window "$bare_window"
    else
      run bare_window "$bare_window"
      run static_window "$static_window"
      run program "$program"
    fi
    i=$((i + 1))
  done
}

# The first start after fonts are installed is slow while fontconfig builds
# its cache; the warm-up runs take that, so that only warm starts are measured.
run_all "$warm_ups"
run_all "$runs"

# The median of field NAME (NAME=VALUE) over the lines of FILE, which are odd
# in number.
median() {
  awk -v name="$2" '{ for (i = 1; i <= NF; i++) if (index($i, name "=") == 1) print substr($i, length(name) + 2) }' "$1" |
    sort -n | awk '{ v[NR] = $1 } END { print v[(NR + 1) / 2] }'
}

# NAME=PROGRAM,STATIC,BARE, their medians, for each field NAME given, for awk.
medians() {
  for name in "$@"; do
    printf ' %s=%s,%s,%s' "$name" "$(median "$work/program.runs" "$name")" \
      "$(median "$work/static_window.runs" "$name")" "$(median "$work/bare_window.runs" "$name")"
  done
}

phases="app_ms paint_ms total_ms"
parts="heap window_buffer fonts program qt qt_plugins libraries other"
# shellcheck disable=SC2086 # the names are single words
awk -v runs="$runs" -v target="$target" \
    -v figures="$(medians $phases peak_kib $parts)" -v parts="$parts" '
  function verdict(ratio) { return ratio <= target ? "met" : "MISSED" }
  # A row of a breakdown: the three figures and the difference between the
  # program and the static window as a share of the whole of the static
  # window, so that the rows add up to the whole ratio less 1.
  function row(label, name, whole, scale) {
    printf "  %-34s %9.1f %9.1f %9.1f %+9.3fx\n", label, program[name] / scale,
      static[name] / scale, bare[name] / scale, (program[name] - static[name]) / whole
  }
  function header() {
    printf "  %-34s %9s %9s %9s %10s\n", "", "quillomar", "static", "bare", "difference"
  }
  BEGIN {
    n = split(figures, triples, " ")
    for (i = 1; i <= n; i++) {
      split(triples[i], nameValues, "=")
      split(nameValues[2], values, ",")
      program[nameValues[1]] = values[1]
      static[nameValues[1]] = values[2]
      bare[nameValues[1]] = values[3]
    }
    pt = program["total_ms"]; st = static["total_ms"]; bt = bare["total_ms"]
    pm = program["peak_kib"]; sm = static["peak_kib"]; bm = bare["peak_kib"]
    printf "Medians of %d warm starts, exec to the end of the first paint:\n", runs
    printf "  %-28s %10s %18s\n", "", "time (ms)", "peak memory (MiB)"
    printf "  %-28s %10.1f %18.1f\n", "quillomar", pt, pm / 1024
    printf "  %-28s %10.1f %18.1f\n", "static window", st, sm / 1024
    printf "  %-28s %10.1f %18.1f\n", "bare window", bt, bm / 1024
    printf "  %-28s %9.2fx %17.2fx\n", "quillomar / static window", pt / st, pm / sm
    printf "  %-28s %9.2fx %17.2fx\n", "target", target, target
    printf "  %-28s %10s %18s\n", "", verdict(pt / st), verdict(pm / sm)
    printf "  %-28s %9.2fx %17.2fx\n", "quillomar / bare window", pt / bt, pm / bm

    printf "\nThe time by phase (ms), each difference against the whole of the static window:\n"
    header()
    program["to_paint"] = program["paint_ms"] - program["app_ms"]
    static["to_paint"] = static["paint_ms"] - static["app_ms"]
    bare["to_paint"] = bare["paint_ms"] - bare["app_ms"]
    program["paint"] = pt - program["paint_ms"]
    static["paint"] = st - static["paint_ms"]
    bare["paint"] = bt - bare["paint_ms"]
    row("exec to the connection to X", "app_ms", st, 1)
    row("then to the start of the paint", "to_paint", st, 1)
    row("the paint, to its end", "paint", st, 1)

    n = split(parts, names, " ")
    for (i = 1; i <= n; i++) { residentProgram += program[names[i]]; residentStatic += static[names[i]] }
    printf "\nResident at the end of the paint, by part (MiB), each difference against the\n"
    printf "whole of the static window; %.2fx in all:\n", residentProgram / residentStatic
    header()
    label["heap"] = "heap: objects, decoded pictures"
    label["window_buffer"] = "window pixels shared with X"
    label["fonts"] = "font files read"
    label["program"] = "the executable"
    label["qt"] = "Qt libraries"
    label["qt_plugins"] = "Qt plugins"
    label["libraries"] = "other libraries"
    label["other"] = "stack, locale, caches, other files"
    for (i = 1; i <= n; i++) row(label[names[i]], names[i], residentStatic, 1024)
  }'
