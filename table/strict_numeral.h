#pragma once

#include <string_view>

namespace quillomar {

enum class FieldReading { Numeral, Blank, NotANumber };

// Reads a table's field as exactly one number. A table is not a keyboard:
// where the window reads what a box begins with and takes an empty box as 0,
// a field must be wholly one number. Blanks (spaces and tabs) around it are
// ignored; what remains is an optional sign, digits with at most one decimal
// mark among, before or after them, and an optional exponent (E or e, an
// optional sign and digits). The decimal mark is "." and, where `commaToo`,
// also ",". On success `value` is the number as the window reads the same
// numeral written with "." (beyond a double's range, infinity or zero).
//
//  Numeral:     "26.5"  " 26.5 "  "-0"  "+3"  ".5"  "5."  "1e3"  "2E-2"
//               "1e999" (infinity)  "26,5" (commaToo)
//  Blank:       ""  "   "
//  NotANumber:  "1 000"  "1,000.5"  "26,5" (without commaToo)  "26.5°"
//               "inf"  "nan"  "0x10"  "1e"  "."  "+"  "１" (full width)
FieldReading ReadStrictNumeral(std::string_view field, bool commaToo, double& value);

}  // namespace quillomar
