#!/bin/sh
# The README's example sheet is the one the program draws now from the
# example's own script: a change to the drawing redraws it.
#
#   sh ground_example_test.sh EXAMPLE.sh EXAMPLE.svg QUILLOMAR-TABLE
set -u

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sh "$1" "$3" "$work/sheet.svg" 2>"$work/errors" || { cat "$work/errors"; exit 1; }
cmp -s "$2" "$work/sheet.svg" ||
  { echo "$2 is not what the program draws now: redraw it with sh doc/section_example.sh"; exit 1; }
grep -q '<polyline class="ground"' "$2" && grep -q '<g class="crossing"' "$2" &&
  grep -q '<g class="unit"' "$2" || { echo "the example shows no ground, fault or unit"; exit 1; }
