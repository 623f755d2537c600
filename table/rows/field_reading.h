#pragma once

#include <string_view>

namespace quillomar {

enum class FieldReading { Numeral, Blank, NotANumber };

// Reads a table's field as exactly one number. A table is not a keyboard:
// where the window reads what a box begins with and takes an empty box as 0,
// a field must be wholly one numeral of the window's grammar (ScanNumeral),
// with no blank inside. Blanks (spaces and tabs) around it are ignored, and
// so is a degree sign after it (° or º, with or without a blank before it),
// as a spreadsheet cell formatted in degrees is saved. The decimal mark is
// "." and, where `commaToo`, also ",". On success `value` is the number as
// the window reads the same numeral written with "." (beyond a double's
// range, infinity or zero).
//
//  Numeral:     "26.5"  " 26.5 "  "-0"  "+3"  ".5"  "5."  "1e3"  "2E-2"
//               "45.5°"  "45.5 º"  "1e999" (infinity)  "26,5" (commaToo)
//  Blank:       ""  "   "
//  NotANumber:  "1 000"  "1,000.5"  "26,5" (without commaToo)  "°"  "45°°"
//               "inf"  "nan"  "0x10"  "1e"  "."  "+"  "１" (full width)
FieldReading ReadField(std::string_view field, bool commaToo, double& value);

}  // namespace quillomar
