#!/bin/sh
# Writes the C++ tables of GB18030's two-byte codes and of its four-byte codes
# below U+10000, as glibc's iconv maps them, to the file OUTPUT. Every code is
# converted on a line of its own with -c, so that a code iconv does not map
# leaves an empty line (0 in the table) rather than shifting the others.
set -eu
output=$1

# For each code that standard input holds, one a line, its code point as a
# line of its own: 0 for a code iconv does not map.
code_points() {
  LC_ALL=C iconv -c -f GB18030 -t UTF-32BE | od -An -v -tx1 | LC_ALL=C awk '
    { for (i = 1; i <= NF; i++) word = word $i
      while (length(word) >= 8) {
        unit = substr(word, 1, 8); word = substr(word, 9)
        if (unit == "0000000a") { sub(/^0+/, "", code); print (code == "" ? "0" : "0x" code); code = "" }
        else code = unit
      } }'
}

# The lines of standard input as the elements of an array, twelve a line.
columns() {
  awk '{ printf "%s%s", $0, (NR % 12 == 0 ? ",\n" : ",") }'
}

two_byte=$(LC_ALL=C awk 'BEGIN {
  for (lead = 129; lead <= 254; lead++)
    for (trail = 64; trail <= 254; trail++)
      if (trail != 127) printf "%c%c\n", lead, trail }' | code_points | columns)
four_byte=$(LC_ALL=C awk 'BEGIN {
  for (i = 0; i < 39420; i++)
    printf "%c%c%c%c\n", 129 + int(i / 12600), 48 + int(i % 12600 / 1260),
      129 + int(i % 1260 / 10), 48 + i % 10 }' | code_points | columns)

{
  echo '// Generated from glibc'"'"'s iconv by generate_gb18030_table.sh; not to be edited.'
  echo '#include "table/gb18030_table.h"'
  echo 'namespace quillomar::gb18030 {'
  echo "const std::array<char32_t, kTwoByteCodes> kTwoByte = {
$two_byte};"
  echo "const std::array<char32_t, kFourByteBmpCodes> kFourByteBmp = {
$four_byte};"
  echo '}  // namespace quillomar::gb18030'
} >"$output.tmp"
mv "$output.tmp" "$output"
