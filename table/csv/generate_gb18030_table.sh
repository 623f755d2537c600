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

# GB18030-2022 gives 18 two-byte codes the characters that GB18030-2005 had
# at four-byte codes, instead of private-use code points. Whatever the build
# machine's iconv holds, the two-byte codes get the 2022 characters, and the
# four-byte codes of 2005, which older programs still write, keep them too,
# as the Unicode Consortium recommends, rather than private-use code points.
# Each line: the code in hexadecimal, its character.
gb18030_2022() {
  cat <<'CODES'
FE59 9FB4
FE61 9FB5
FE66 9FB6
FE67 9FB7
FE6D 9FB8
FE7E 9FB9
FE90 9FBA
FEA0 9FBB
A6D9 FE10
A6DA FE12
A6DB FE11
A6DC FE13
A6DD FE14
A6DE FE15
A6DF FE16
A6EC FE17
A6ED FE18
A6F3 FE19
82359037 9FB4
82359038 9FB5
82359039 9FB6
82359130 9FB7
82359131 9FB8
82359132 9FB9
82359133 9FBA
82359134 9FBB
84318236 FE10
84318237 FE11
84318238 FE12
84318239 FE13
84318330 FE14
84318331 FE15
84318332 FE16
84318333 FE17
84318334 FE18
84318335 FE19
CODES
}

# Standard input, one code point a line for the codes of length $1 (4 or 8
# hexadecimal digits) in the order of the table, with the 2022 characters
# put in.
with_2022() {
  LC_ALL=C awk -v digits="$1" -v codes="$(gb18030_2022)" '
    function byte(hex, at) {
      return (index(HEX, substr(hex, at, 1)) - 1) * 16 + index(HEX, substr(hex, at + 1, 1)) - 1
    }
    BEGIN {
      HEX = "0123456789ABCDEF"
      lines = split(codes, code, "\n")
      for (k = 1; k <= lines; k++) {
        split(code[k], field, " ")
        hex = field[1]
        if (length(hex) != digits) continue
        if (digits == 4) {
          trail = byte(hex, 3)
          at = (byte(hex, 1) - 129) * 190 + trail - (trail < 128 ? 64 : 65)
        } else {
          at = ((byte(hex, 1) - 129) * 10 + byte(hex, 3) - 48) * 126 + byte(hex, 5) - 129
          at = at * 10 + byte(hex, 7) - 48
        }
        character[at + 1] = "0x" field[2]
      }
    }
    { print (NR in character) ? character[NR] : $0 }'
}

# The lines of standard input as the elements of an array, twelve a line.
columns() {
  awk '{ printf "%s%s", $0, (NR % 12 == 0 ? ",\n" : ",") }'
}

two_byte=$(LC_ALL=C awk 'BEGIN {
  for (lead = 129; lead <= 254; lead++)
    for (trail = 64; trail <= 254; trail++)
      if (trail != 127) printf "%c%c\n", lead, trail }' | code_points | with_2022 4 | columns)
four_byte=$(LC_ALL=C awk 'BEGIN {
  for (i = 0; i < 39420; i++)
    printf "%c%c%c%c\n", 129 + int(i / 12600), 48 + int(i % 12600 / 1260),
      129 + int(i % 1260 / 10), 48 + i % 10 }' | code_points | with_2022 8 | columns)

{
  echo '// Generated from glibc'"'"'s iconv by generate_gb18030_table.sh; not to be edited.'
  echo '#include "table/csv/gb18030_table.h"'
  echo 'namespace quillomar::gb18030 {'
  echo "const std::array<char32_t, kTwoByteCodes> kTwoByte = {
$two_byte};"
  echo "const std::array<char32_t, kFourByteBmpCodes> kFourByteBmp = {
$four_byte};"
  echo '}  // namespace quillomar::gb18030'
} >"$output.tmp"
mv "$output.tmp" "$output"
