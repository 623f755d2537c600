#!/bin/sh
# Runs each table of the cases file $4 (in its folder) with quillomar-table
# ($1) and with the browser build's twin of the table panel ($3, under Node,
# $2), and compares what they write byte for byte: the output table, the SVG
# and the DXF. Exits 77 (skipped) while the browser build has no twin.
set -eu

native=$1
node=$2
twin=$3
cases=$4
[ -f "$twin" ] || { echo "no browser build's twin at $twin"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$(dirname "$cases")"
run=0
grep -v '^#' "$(basename "$cases")" | while read -r table options; do
  run=$((run + 1))
  # The panel draws both drawings whenever there is a section line.
  case " $options " in
    *" --section-line "*) drawings="--svg $work/$run-native.svg --dxf $work/$run-native.dxf" ;;
    *) drawings="" ;;
  esac
  # shellcheck disable=SC2086 # the options are words
  "$native" $options $drawings -o "$work/$run-native.csv" "$table" 2>/dev/null || [ $? -eq 1 ]
  # shellcheck disable=SC2086
  "$node" --no-experimental-fetch "$twin" "$table" "$work/$run-page" $options 2>/dev/null ||
    [ $? -eq 1 ]
  differs=no
  for kind in csv svg dxf; do
    if [ -f "$work/$run-native.$kind" ] || [ -f "$work/$run-page.$kind" ]; then
      if ! cmp "$work/$run-native.$kind" "$work/$run-page.$kind"; then
        echo "differs: $table $options ($kind)"
        diff "$work/$run-native.$kind" "$work/$run-page.$kind" | head -8 || true
        differs=yes
      fi
    fi
  done
  [ "$differs" = no ]
done
echo "the same bytes on every run of $cases"
